// A plug-in library as the host sees it: exports found by ordinal, called
// with 32-bit arguments, and the run-time information read once.
#include <stdexcept>

#include "host.h"

namespace host {

namespace {

using Arg = intptr_t;

#if defined(_WIN64)
// The 64-bit build has one calling convention, so a cast by argument count
// is exact.
intptr_t CallWithArguments(FARPROC function, const Arg* a, size_t count, const char* what) {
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
    default: throw std::runtime_error(std::string("too many arguments for ") + what);
    }
}
#else
// The 32-bit build calls as the host does: the arguments pushed right to
// left, the callee removing them (__stdcall). A callee built for another
// argument count (or convention) removes another amount; ESP is measured
// around the call and put back, so such a mismatch is reported instead of
// corrupting the caller's frame.
intptr_t CallWithArguments(FARPROC function, const Arg* a, size_t count, const char* what) {
    intptr_t result;
    size_t removed;
    __asm__ volatile(
        "movl %%esp, %%esi\n\t"
        "movl %[count], %%ecx\n"
        "1:\n\t"
        "testl %%ecx, %%ecx\n\t"
        "jz 2f\n\t"
        "pushl -4(%[args],%%ecx,4)\n\t"
        "decl %%ecx\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "movl %%esp, %%edi\n\t"
        "call *%[function]\n\t"
        "movl %%esp, %%edx\n\t"
        "subl %%edi, %%edx\n\t"
        "movl %%esi, %%esp\n\t"
        : "=a"(result), "=d"(removed)
        : [function] "r"(function), [args] "r"(a), [count] "r"(count)
        : "ecx", "esi", "edi", "memory", "cc");
    if (removed != 4 * count)
        throw std::runtime_error(std::string(what) + " removed " + std::to_string(removed) +
                                 " bytes of arguments from the stack; it was passed " + std::to_string(4 * count));
    return result;
}
#endif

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
    const std::string what = "export " + std::to_string(ordinal);
    return CallWithArguments(function, args.begin(), args.size(), what.c_str());
}

intptr_t CallPluginFunction(FARPROC function, std::initializer_list<intptr_t> args, const std::string& what) {
    return CallWithArguments(function, args.begin(), args.size(), what.c_str());
}

namespace {
std::string g_pluginFolder;
}  // namespace

void SetPluginFolder(const std::string& folder) {
    g_pluginFolder = folder;
    if (!g_pluginFolder.empty() && g_pluginFolder.back() != '\\' && g_pluginFolder.back() != '/')
        g_pluginFolder += '\\';
}

const std::string& PluginFolder() { return g_pluginFolder; }

}  // namespace host
