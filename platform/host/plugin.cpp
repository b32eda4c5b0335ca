// A plug-in library as the host sees it: exports found by ordinal, called
// with 32-bit arguments, and the run-time information read once.
#include <string.h>

#include <stdexcept>

#include "host.h"

namespace host {

namespace {

using Arg = intptr_t;

#if defined(_WIN64)
// The 64-bit build has one calling convention, so a cast by argument count
// is exact.
intptr_t CallWithArguments(FARPROC function, const Arg* a, size_t count, const char* what) {
    // The count picks the function type, and a count above 7 throws before the plug-in is entered.
    // This limit belongs to the 64-bit build alone; the 32-bit routine pushes as many arguments as
    // it is given.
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
    // Bytes by which ESP rose across the call, which is what the callee took off the stack beyond
    // its return address.
    size_t removed;
    // ESI keeps ESP from before the pushes and EDI keeps it from just before the call; both
    // outlive the call because a __stdcall callee preserves them. ECX counts down from count, so
    // with three arguments the pushes read offsets 8, 4 and 0, and a[0] ends up on top of the
    // stack. With a count of 0 the loop leaves before reading anything. The inputs are held in
    // registers because the pushes move ESP, which would shift any operand addressed through it.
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
    // The callee has already run when this is checked, so its effects stand even though the result
    // is dropped. With three arguments 12 bytes must be gone; a callee that leaves the cleanup to
    // its caller removes 0 and is reported.
    if (removed != 4 * count)
        throw std::runtime_error(std::string(what) + " removed " + std::to_string(removed) +
                                 " bytes of arguments from the stack; it was passed " + std::to_string(4 * count));
    return result;
}
#endif

// The interface's exports: what the host may call, by ordinal.
const struct {
    // InterfaceMismatch compares only the ordinals listed here. An ordinal left out can still be
    // called, but without its name having been checked.
    int ordinal;
    const char* name;
} kInterfaceExports[] = {
    {OrdGetInfos, "GetInfos"},
    {OrdDefaultOI, "DefaultOI"},
    {OrdInitObject, "InitObject"},
    {OrdReinitObject, "ReinitObject"},
    {OrdLoadObject, "LoadObject"},
    {OrdUnloadObject, "UnloadObject"},
    {OrdPutObject, "PutObject"},
    {OrdRemoveObject, "RemoveObject"},
    {OrdMakeIcon, "MakeIcon"},
    {OrdGetDesc, "GetDesc"},
    {OrdAppendPopup, "AppendPopup"},
    {OrdSelectPopup, "SelectPopup"},
    {OrdCreateObject, "CreateObject"},
    {OrdModifyObject, "ModifyObject"},
    {OrdRebuildExt, "RebuildExt"},
    {OrdEndModifyObject, "EndModifyObject"},
    {OrdGetObjectCursor, "GetObjectCursor"},
    {OrdGetObjectRect, "GetObjectRect"},
    {OrdEditorDisplay, "EditorDisplay"},
    {OrdIsTransparent, "IsTransparent"},
    {OrdPrepareToWriteObject, "PrepareToWriteObject"},
    {OrdUpdateFileNames, "UpdateFileNames"},
    {OrdEnumElts, "EnumElts"},
    {OrdInitialize, "Initialize"},
    {OrdFree, "Free"},
    {OrdUsesFile, "UsesFile"},
    {OrdCreateFromFile, "CreateFromFile"},
    {OrdGetObjInfos, "GetObjInfos"},
    {OrdCreateRunObject, "CreateRunObject"},
    {OrdDestroyRunObject, "DestroyRunObject"},
    {OrdHandleRunObject, "HandleRunObject"},
    {OrdDisplayRunObject, "DisplayRunObject"},
    {OrdReInitRunObject, "ReInitRunObject"},
    {OrdPauseRunObject, "PauseRunObject"},
    {OrdContinueRunObject, "ContinueRunObject"},
    {OrdGetRunObjectInfos, "GetRunObjectInfos"},
    {OrdGetConditionMenu, "GetConditionMenu"},
    {OrdGetActionMenu, "GetActionMenu"},
    {OrdGetExpressionMenu, "GetExpressionMenu"},
    {OrdGetConditionCodeFromMenu, "GetConditionCodeFromMenu"},
    {OrdGetActionCodeFromMenu, "GetActionCodeFromMenu"},
    {OrdGetExpressionCodeFromMenu, "GetExpressionCodeFromMenu"},
    {OrdGetConditionString, "GetConditionString"},
    {OrdGetActionString, "GetActionString"},
    {OrdGetExpressionString, "GetExpressionString"},
    {OrdInitParameter, "InitParameter"},
    {OrdEditParameter, "EditParameter"},
    {OrdGetParameterString, "GetParameterString"},
    {OrdGetConditionTitle, "GetConditionTitle"},
    {OrdGetActionTitle, "GetActionTitle"},
    {OrdGetExpressionTitle, "GetExpressionTitle"},
    {OrdGetConditionInfos, "GetConditionInfos"},
    {OrdGetActionInfos, "GetActionInfos"},
    {OrdGetExpressionInfos, "GetExpressionInfos"},
    {OrdUpdateEditStructure, "UpdateEditStructure"},
    {OrdGetRunObjectDataSize, "GetRunObjectDataSize"},
    {OrdSaveBackground, "SaveBackground"},
    {OrdRestoreBackground, "RestoreBackground"},
    {OrdKillBackground, "KillBackground"},
    {OrdWindowProc, "WindowProc"},
};

// The name the module exports at this ordinal, or none (an export by
// ordinal only), read from its export directory.
const char* ExportName(HMODULE module, int ordinal) {
    // A loaded module's handle is the address where its image is mapped, so the relative addresses
    // in its headers become pointers by adding them to this base.
    const uint8_t* base = reinterpret_cast<const uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // A module without an export directory has no names to search.
    if (directory.Size == 0) return nullptr;
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const DWORD* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    // This array runs parallel to the names: entry i belongs to name i. It holds indexes without
    // the directory's base, so with a Base of 1 a stored 4 means ordinal 5.
    const WORD* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        if (int(ordinals[i] + exports->Base) == ordinal) return reinterpret_cast<const char*>(base + names[i]);
    return nullptr;
}

// Why the module is not a plug-in of this interface, or empty when it is:
// it has GetRunObjectInfos, and whatever it exports at an interface ordinal
// carries that ordinal's name, so no call lands in an unrelated function.
std::string InterfaceMismatch(HMODULE module) {
    // This export is the one a plug-in cannot do without; the others in the table may be absent.
    if (!GetProcAddress(module, MAKEINTRESOURCEA(OrdGetRunObjectInfos))) return "it has no GetRunObjectInfos";
    for (const auto& expected : kInterfaceExports) {
        // A missing export is no mismatch, so a partial plug-in is accepted, and Call throws if
        // that ordinal is asked for later.
        if (!GetProcAddress(module, MAKEINTRESOURCEA(expected.ordinal))) continue;
        const char* name = ExportName(module, expected.ordinal);
        // The comparison is exact, including case and any decoration of the name. The null test
        // comes first because an export by ordinal only has no string to compare.
        if (!name || strcmp(name, expected.name) != 0)
            return "its export " + std::to_string(expected.ordinal) + " is " + (name ? std::string(name) : "unnamed") +
                   ", not " + expected.name;
    }
    return std::string();
}

}  // namespace

Plugin::Plugin(const std::string& path) {
    module_ = LoadLibraryA(path.c_str());
    if (!module_) throw std::runtime_error("cannot load plug-in library " + path);
    // This runs before the first call into an export. The text is a copy of its own, so it can
    // still be used in the message after the library is released.
    const std::string mismatch = InterfaceMismatch(module_);
    if (!mismatch.empty()) {
        // A constructor that throws gets no destructor run, so the library is released here.
        FreeLibrary(module_);
        module_ = nullptr;
        throw std::runtime_error(path + " is not a plug-in: " + mismatch);
    }
    // The cast keeps the low 16 bits, since a function returning a 16-bit value need not clear the
    // rest of the register.
    if (Has(OrdGetRunObjectDataSize)) dataSize_ = uint16_t(Call(OrdGetRunObjectDataSize, {0, 0}));
    // The plug-in fills infos_ through the second argument. Routine tables it points to may lie
    // inside the library, as the probe's do, and then last only while it stays loaded.
    if (Has(OrdGetRunObjectInfos)) Call(OrdGetRunObjectInfos, {0, reinterpret_cast<intptr_t>(&infos_)});
    if (Has(OrdGetInfos)) interfaceVersion_ = uint32_t(Call(OrdGetInfos, {0}));
}

Plugin::~Plugin() {
    if (module_) FreeLibrary(module_);
}

// Gives null when the module has no such ordinal. The address is looked up anew each time.
FARPROC Plugin::Export(int ordinal) const { return GetProcAddress(module_, MAKEINTRESOURCEA(ordinal)); }

// The arguments go in the order of the export's parameters, and their number must match its
// declaration. A missing export throws before anything is called.
intptr_t Plugin::Call(int ordinal, std::initializer_list<intptr_t> args) const {
    FARPROC function = Export(ordinal);
    if (!function) throw std::runtime_error("the plug-in has no export " + std::to_string(ordinal));
    const std::string what = "export " + std::to_string(ordinal);
    return CallWithArguments(function, args.begin(), args.size(), what.c_str());
}

// Serves argument lists whose length is known only at run time. An empty vector may give a null
// data pointer, which is harmless because a count of 0 reads no element.
intptr_t Plugin::Call(int ordinal, const std::vector<intptr_t>& args) const {
    FARPROC function = Export(ordinal);
    if (!function) throw std::runtime_error("the plug-in has no export " + std::to_string(ordinal));
    const std::string what = "export " + std::to_string(ordinal);
    return CallWithArguments(function, args.data(), args.size(), what.c_str());
}

// Takes an address instead of an ordinal, which suits the routines a plug-in lists in its
// RunObjectInfos. The address is called as it is and must not be null; what only names the
// function in error messages.
intptr_t CallPluginFunction(FARPROC function, std::initializer_list<intptr_t> args, const std::string& what) {
    return CallWithArguments(function, args.begin(), args.size(), what.c_str());
}

namespace {
std::string g_pluginFolder;
}  // namespace

// Keeps the folder so that a file name can be appended directly: "C:\plug" becomes "C:\plug\",
// while "plug/" stays as it is. An empty folder stays empty, since a lone backslash would point to
// the root of the drive.
void SetPluginFolder(const std::string& folder) {
    g_pluginFolder = folder;
    // The test for empty must come first, because back() on an empty string is undefined.
    if (!g_pluginFolder.empty() && g_pluginFolder.back() != '\\' && g_pluginFolder.back() != '/')
        g_pluginFolder += '\\';
}

// Returns the stored string itself, so a reference that is kept sees the next SetPluginFolder.
const std::string& PluginFolder() { return g_pluginFolder; }

}  // namespace host
