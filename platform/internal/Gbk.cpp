/*
 * Feeds the text through iconv in pieces of at most 256 output bytes, replacing what it rejects.
 */
#include "platform/internal/Gbk.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

std::string plat::GbkToUtf8(const char* pszGbk) {
    std::string out;
    if (!pszGbk)
        return out;
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == (iconv_t)-1)
        return pszGbk; // no converter: ASCII stays readable
    char* in = const_cast<char*>(pszGbk);
    size_t inLeft = std::strlen(pszGbk);
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        const size_t rc = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, size_t(o - buf));
        // E2BIG only means buf is full: the next round resumes where in stopped.
        if (rc == size_t(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD"; // a byte that is not GBK: skip it
            // iconv stops at the offending byte, so stepping over it keeps the loop moving, even
            // for a lead byte cut off at the end.
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}
