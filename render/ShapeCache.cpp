#include "render/ShapeCache.h"

#include <cstdlib>

ShapeListNode* g_shapeLists[SHAPE_KIND_COUNT];

GLuint FindShapeList(int kind, const double* params, int count) {
    for (const ShapeListNode* pNode = g_shapeLists[kind]; pNode; pNode = pNode->pNext) {
        if (SameParams(pNode->pParams, params, count))
            return pNode->nList;
    }
    return 0;
}

bool SameParams(const double* a, const double* b, int count) {
    for (int i = 0; i < count; i++) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

GLuint MakeShapeList(int kind, double* params) {
    ShapeListNode* pNode = static_cast<ShapeListNode*>(std::malloc(sizeof(ShapeListNode)));
    if (!pNode)
        return 0;
    // A lookup answers 0 for a miss, so an entry must never carry the name 0.
    pNode->nList = glGenLists(1);
    if (pNode->nList == 0) {
        std::free(pNode);
        return 0;
    }
    pNode->pParams = params;
    pNode->pNext = g_shapeLists[kind];
    g_shapeLists[kind] = pNode;
    return pNode->nList;
}
