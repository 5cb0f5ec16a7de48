/*
 * Keeps compiled display lists in one linked list per kind, searched linearly for exactly equal
 * parameters. Finding or making an entry stamps it with the current frame number. The sweep at the
 * end of each frame compares those stamps with the counter, drops stale entries and only then
 * advances it.
 */
#include "render/ShapeCache.h"

#include <cstdlib>

ShapeListNode* g_shapeLists[SHAPE_KIND_COUNT];
unsigned g_nShapeFrame;

GLuint FindShapeList(int kind, const double* params, int count) {
    for (ShapeListNode* pNode = g_shapeLists[kind]; pNode; pNode = pNode->pNext) {
        if (SameParams(pNode->pParams, params, count)) {
            pNode->nLastFrame = g_nShapeFrame;
            return pNode->nList;
        }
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
    pNode->nLastFrame = g_nShapeFrame;
    pNode->pNext = g_shapeLists[kind];
    g_shapeLists[kind] = pNode;
    return pNode->nList;
}

void DropShapeList(ShapeListNode** ppLink) {
    ShapeListNode* pNode = *ppLink;
    *ppLink = pNode->pNext;
    glDeleteLists(pNode->nList, 1);
    std::free(pNode->pParams);
    std::free(pNode);
}

void EndShapeFrame() {
    for (ShapeListNode*& pHead : g_shapeLists) {
        ShapeListNode** ppLink = &pHead;
        // Dropping an entry already puts its successor into *ppLink, so the link moves on only
        // past entries that stay.
        while (*ppLink) {
            // Unsigned subtraction keeps ages right across a counter wrap. An entry last drawn in
            // frame 100 goes when frame 1000 ends.
            if (g_nShapeFrame - (*ppLink)->nLastFrame >= kShapeIdleFrames)
                DropShapeList(ppLink);
            else
                ppLink = &(*ppLink)->pNext;
        }
    }
    g_nShapeFrame++;
}

void ReleaseShapeLists() {
    for (ShapeListNode*& pHead : g_shapeLists) {
        while (pHead)
            DropShapeList(&pHead);
    }
}
