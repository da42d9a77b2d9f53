// A test program that links this file defines iconv itself, so the conversion code linked with it
// calls the function below, which counts and passes each call on to the C library's.
#include "iconv_counter.h"

#include <dlfcn.h>
#include <iconv.h>

namespace {

std::size_t offered = 0;

using IconvFunction = std::size_t (*)(iconv_t, char**, std::size_t*, char**, std::size_t*);

IconvFunction libraryIconv() {
    static const auto function = reinterpret_cast<IconvFunction>(dlsym(RTLD_NEXT, "iconv"));
    return function;
}

}  // namespace

extern "C" std::size_t iconv(iconv_t cd, char** inbuf, std::size_t* inbytesleft, char** outbuf,
                             std::size_t* outbytesleft) {
    if (inbuf != nullptr && *inbuf != nullptr && inbytesleft != nullptr) {
        offered += *inbytesleft;
    }
    return libraryIconv()(cd, inbuf, inbytesleft, outbuf, outbytesleft);
}

namespace iconv_counter {

std::size_t bytesOffered() {
    return offered;
}

void reset() {
    offered = 0;
}

}  // namespace iconv_counter
