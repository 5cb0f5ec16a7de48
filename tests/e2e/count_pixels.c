/* Counts the pixels of an area of a PNG picture for which an expression of their colour holds,
 * or gives the box around them. The expression is written as ImageMagick's -fx writes one, and
 * means the same: r, g and b are the channels from 0 to 1, with numbers, + - * /, the
 * comparisons < <= > >= == !=, && || ! and parentheses; it holds where it is not 0. ImageMagick
 * interprets -fx pixel by pixel and took seconds for a whole screen; here it takes milliseconds.
 *   radar_count_pixels PICTURE.png WxH+X+Y EXPRESSION          prints the count
 *   radar_count_pixels --box PICTURE.png WxH+X+Y EXPRESSION    prints WxH+X+Y of the box around
 *       them, from the area's corner; 0x0+W+H (the area's size) where there is none
 *   radar_count_pixels --extent PICTURE.png WxH+X+Y EXPRESSION prints the larger side of the box
 *       of the largest of their pieces (pixels touching, diagonals too); 0 where there is none
 * The area is cut to the picture, as -crop cuts it. */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The expression as a tree. */
typedef enum { NUMBER, CHANNEL, NOT, NEGATE, BINARY } NodeKind;
typedef struct Node {
    NodeKind kind;
    double value;  /* NUMBER */
    int channel;   /* CHANNEL: 0 r, 1 g, 2 b */
    char op[3];    /* BINARY */
    struct Node* a;
    struct Node* b;
} Node;

static const char* g_pszText; /* what is left of the expression to read */
static const char* g_pszError;

static Node* NewNode(NodeKind kind, Node* a, Node* b) {
    Node* node = calloc(1, sizeof *node);
    if (!node) {
        fputs("radar_count_pixels: out of memory\n", stderr);
        exit(1);
    }
    node->kind = kind;
    node->a = a;
    node->b = b;
    return node;
}

static void SkipSpaces(void) {
    while (*g_pszText == ' ' || *g_pszText == '\t')
        ++g_pszText;
}

/* The operator of the list ops (each of one or two characters) that comes next, taken. */
static const char* TakeOperator(const char* const* ops) {
    SkipSpaces();
    for (; *ops; ++ops) {
        const size_t n = strlen(*ops);
        /* "<" is not the start of "<=", nor "!" of "!=". */
        if (strncmp(g_pszText, *ops, n) == 0 && !(n == 1 && g_pszText[1] == '=')) {
            g_pszText += n;
            return *ops;
        }
    }
    return NULL;
}

static Node* ParseOr(void);

static Node* ParsePrimary(void) {
    SkipSpaces();
    const char c = *g_pszText;
    if (c == '(') {
        ++g_pszText;
        Node* inner = ParseOr();
        SkipSpaces();
        if (*g_pszText != ')')
            g_pszError = "a ')' is missing";
        else
            ++g_pszText;
        return inner;
    }
    if (c == '!' || c == '-') {
        ++g_pszText;
        return NewNode(c == '!' ? NOT : NEGATE, ParsePrimary(), NULL);
    }
    if (c == 'r' || c == 'g' || c == 'b') {
        ++g_pszText;
        Node* node = NewNode(CHANNEL, NULL, NULL);
        node->channel = c == 'r' ? 0 : c == 'g' ? 1 : 2;
        return node;
    }
    char* end;
    const double value = strtod(g_pszText, &end);
    if (end == g_pszText) {
        g_pszError = "a number, r, g, b or '(' was expected";
        return NewNode(NUMBER, NULL, NULL);
    }
    g_pszText = end;
    Node* node = NewNode(NUMBER, NULL, NULL);
    node->value = value;
    return node;
}

/* One level of left-associative binary operators, over the level below it. */
static Node* ParseLevel(Node* (*below)(void), const char* const* ops) {
    Node* left = below();
    const char* op;
    while ((op = TakeOperator(ops))) {
        Node* node = NewNode(BINARY, left, below());
        strcpy(node->op, op);
        left = node;
    }
    return left;
}

static const char* const kProducts[] = {"*", "/", NULL};
static const char* const kSums[] = {"+", "-", NULL};
static const char* const kOrders[] = {"<=", ">=", "<", ">", NULL};
static const char* const kEqualities[] = {"==", "!=", NULL};
static const char* const kAnds[] = {"&&", NULL};
static const char* const kOrs[] = {"||", NULL};
static Node* ParseProduct(void) { return ParseLevel(ParsePrimary, kProducts); }
static Node* ParseSum(void) { return ParseLevel(ParseProduct, kSums); }
static Node* ParseOrder(void) { return ParseLevel(ParseSum, kOrders); }
static Node* ParseEquality(void) { return ParseLevel(ParseOrder, kEqualities); }
static Node* ParseAnd(void) { return ParseLevel(ParseEquality, kAnds); }
static Node* ParseOr(void) { return ParseLevel(ParseAnd, kOrs); }

static double Evaluate(const Node* node, const double* rgb) {
    switch (node->kind) {
    case NUMBER:
        return node->value;
    case CHANNEL:
        return rgb[node->channel];
    case NOT:
        return Evaluate(node->a, rgb) == 0.0;
    case NEGATE:
        return -Evaluate(node->a, rgb);
    case BINARY:
        break;
    }
    const double a = Evaluate(node->a, rgb);
    /* The operator by its characters: "&&" and "||" look at their right side only when the left
     * does not decide. */
    const int op = node->op[0] << 8 | node->op[1];
    if (op == ('&' << 8 | '&'))
        return a != 0.0 && Evaluate(node->b, rgb) != 0.0;
    if (op == ('|' << 8 | '|'))
        return a != 0.0 || Evaluate(node->b, rgb) != 0.0;
    const double b = Evaluate(node->b, rgb);
    switch (op) {
    case '*' << 8:
        return a * b;
    case '/' << 8:
        return b == 0.0 ? 0.0 : a / b;
    case '+' << 8:
        return a + b;
    case '-' << 8:
        return a - b;
    case '<' << 8:
        return a < b;
    case '<' << 8 | '=':
        return a <= b;
    case '>' << 8:
        return a > b;
    case '>' << 8 | '=':
        return a >= b;
    case '=' << 8 | '=':
        return a == b;
    default: /* "!=" */
        return a != b;
    }
}

/* The picture as 8-bit RGB rows, or NULL. */
static unsigned char* ReadPng(const char* path, int* width, int* height) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return NULL;
    image.format = PNG_FORMAT_RGB;
    unsigned char* pixels = malloc(PNG_IMAGE_SIZE(image));
    if (!pixels || !png_image_finish_read(&image, NULL, pixels, 0, NULL)) {
        free(pixels);
        png_image_free(&image);
        return NULL;
    }
    *width = (int)image.width;
    *height = (int)image.height;
    return pixels;
}

/* The larger side of the box of the largest piece of the w x h mask (1 where the expression
 * holds), the mask cleared on the way: each piece is filled from its first pixel, with a stack of
 * the pixels still to visit. */
static int LargestExtent(unsigned char* mask, int w, int h) {
    int* stack = malloc(sizeof(int) * ((size_t)w * h + 1));
    int most = 0;
    if (!stack)
        exit(1);
    for (int start = 0; start < w * h; ++start) {
        if (!mask[start])
            continue;
        int n = 0;
        int left = w, top = h, right = -1, bottom = -1;
        stack[n++] = start;
        mask[start] = 0;
        while (n > 0) {
            const int at = stack[--n];
            const int x = at % w;
            const int y = at / w;
            left = x < left ? x : left;
            right = x > right ? x : right;
            top = y < top ? y : top;
            bottom = y > bottom ? y : bottom;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && nx < w && ny >= 0 && ny < h && mask[ny * w + nx]) {
                        mask[ny * w + nx] = 0;
                        stack[n++] = ny * w + nx;
                    }
                }
        }
        const int extent = right - left > bottom - top ? right - left + 1 : bottom - top + 1;
        most = extent > most ? extent : most;
    }
    free(stack);
    return most;
}

int main(int argc, char** argv) {
    const int box = argc == 5 && strcmp(argv[1], "--box") == 0;
    const int extent = argc == 5 && strcmp(argv[1], "--extent") == 0;
    const int mode = box || extent;
    if (argc != 4 + mode) {
        fprintf(stderr, "usage: %s [--box | --extent] PICTURE.png WxH+X+Y EXPRESSION\n", argv[0]);
        return 2;
    }
    const char* path = argv[1 + mode];
    int w, h, x, y;
    char rest;
    if (sscanf(argv[2 + mode], "%dx%d+%d+%d%c", &w, &h, &x, &y, &rest) != 4 || w < 0 || h < 0 ||
        x < 0 || y < 0) {
        fprintf(stderr, "%s: not an area WxH+X+Y: %s\n", argv[0], argv[2 + mode]);
        return 2;
    }
    g_pszText = argv[3 + mode];
    Node* expression = ParseOr();
    SkipSpaces();
    if (!g_pszError && *g_pszText)
        g_pszError = "it does not end here";
    if (g_pszError) {
        fprintf(stderr, "%s: %s: \"%s\"\n", argv[0], g_pszError, g_pszText);
        return 2;
    }
    int width, height;
    unsigned char* pixels = ReadPng(path, &width, &height);
    if (!pixels) {
        fprintf(stderr, "%s: cannot read the PNG picture %s\n", argv[0], path);
        return 1;
    }
    /* The area cut to the picture. */
    if (x > width)
        x = width;
    if (y > height)
        y = height;
    if (w > width - x)
        w = width - x;
    if (h > height - y)
        h = height - y;
    long count = 0;
    int left = w, top = h, right = -1, bottom = -1;
    unsigned char* mask = calloc((size_t)w * h + 1, 1);
    if (!mask)
        return 1;
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) {
            const unsigned char* p = pixels + ((size_t)row * width + column) * 3;
            const double rgb[3] = {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
            if (Evaluate(expression, rgb) == 0.0)
                continue;
            ++count;
            mask[(row - y) * w + column - x] = 1;
            if (column - x < left)
                left = column - x;
            if (column - x > right)
                right = column - x;
            if (row - y < top)
                top = row - y;
            if (row - y > bottom)
                bottom = row - y;
        }
    if (extent)
        printf("%d\n", LargestExtent(mask, w, h));
    else if (!box)
        printf("%ld\n", count);
    else if (count == 0)
        printf("0x0+%d+%d\n", w, h);
    else
        printf("%dx%d+%d+%d\n", right - left + 1, bottom - top + 1, left, top);
    free(mask);
    free(pixels);
    return 0;
}
