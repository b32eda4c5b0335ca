// A plug-in library as the host sees it: exports found by ordinal, called
// with 32-bit arguments, and the run-time information read once.
#include <stdexcept>

#include "host.h"

namespace host {

namespace {

using Arg = intptr_t;

// Calls a __stdcall export with `count` arguments. In the 64-bit test build
// there is one calling convention, so a cast by argument count is exact.
intptr_t CallWithArguments(FARPROC function, const Arg* a, size_t count) {
    switch (count) {
    case 0: return reinterpret_cast<Arg(__stdcall*)()>(function)();
    case 1: return reinterpret_cast<Arg(__stdcall*)(Arg)>(function)(a[0]);
    case 2: return reinterpret_cast<Arg(__stdcall*)(Arg, Arg)>(function)(a[0], a[1]);
    case 3: return reinterpret_cast<Arg(__stdcall*)(Arg, Arg, Arg)>(function)(a[0], a[1], a[2]);
    case 4: return reinterpret_cast<Arg(__stdcall*)(Arg, Arg, Arg, Arg)>(function)(a[0], a[1], a[2], a[3]);
    case 5:
        return reinterpret_cast<Arg(__stdcall*)(Arg, Arg, Arg, Arg, Arg)>(function)(a[0], a[1], a[2], a[3], a[4]);
    case 6:
        return reinterpret_cast<Arg(__stdcall*)(Arg, Arg, Arg, Arg, Arg, Arg)>(function)(a[0], a[1], a[2], a[3],
                                                                                        a[4], a[5]);
    case 7:
        return reinterpret_cast<Arg(__stdcall*)(Arg, Arg, Arg, Arg, Arg, Arg, Arg)>(function)(
            a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    default: throw std::runtime_error("too many arguments for an export");
    }
}

}  // namespace

Plugin::Plugin(const std::string& path) {
    module_ = LoadLibraryA(path.c_str());
    if (!module_) throw std::runtime_error("cannot load plug-in library " + path);
    if (Has(OrdGetRunObjectDataSize)) dataSize_ = uint16_t(Call(OrdGetRunObjectDataSize, {0, 0}));
    if (Has(OrdGetRunObjectInfos)) Call(OrdGetRunObjectInfos, {0, reinterpret_cast<intptr_t>(&infos_)});
    if (Has(OrdGetInfos)) interfaceVersion_ = uint32_t(Call(OrdGetInfos, {0}));
}

Plugin::~Plugin() {
    if (module_) FreeLibrary(module_);
}

FARPROC Plugin::Export(int ordinal) const {
    return GetProcAddress(module_, MAKEINTRESOURCEA(ordinal));
}

intptr_t Plugin::Call(int ordinal, std::initializer_list<intptr_t> args) const {
    FARPROC function = Export(ordinal);
    if (!function) throw std::runtime_error("the plug-in has no export " + std::to_string(ordinal));
    return CallWithArguments(function, args.begin(), args.size());
}

}  // namespace host
