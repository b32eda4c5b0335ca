// Records shared between the host and a plug-in.
//
// The host lays these out and the plug-in reads and writes them at fixed
// places, so every struct is packed and its field order follows the host's
// layout. In the 32-bit product build each documented offset and size is
// pinned by a static_assert below. In the 64-bit test build the pointer
// fields widen to 8 bytes; the stand-in host includes this same header, so
// both sides still agree.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

#include "edit_structure_header.h"

#if defined(_WIN64)
#define PLUGIN_TEST_FLAVOUR 1
#else
#define PLUGIN_TEST_FLAVOUR 0
#endif

#pragma pack(push, 1)

struct RunObjectData;  // an instance's run-time block; starts with an ObjectHeader

// The six host functions reached through the RunHeader. Each takes the
// calling instance first and two more 32-bit values.
typedef intptr_t(__stdcall* HostCallback)(RunObjectData* instance, intptr_t a, intptr_t b);

// Editor help request: ShowHelp(0, 1, 136455).
typedef intptr_t(__stdcall* ShowHelpFunction)(intptr_t a, intptr_t b, intptr_t c);

struct EditorContext {
    uint32_t Reserved00;
    uint32_t ApplicationId;  // 0x04: image bank of the application being edited
    uint32_t Reserved08;
    uint32_t EditorWindowId;  // 0x0C: GetWindowSurface(EditorWindowId, 0) for EditorDisplay
    uint32_t Reserved10;
    HWND MainWindow;  // 0x14: parent of the setup dialog
    uint8_t Reserved18[0x244 - 0x14 - sizeof(HWND)];
    ShowHelpFunction ShowHelp;  // 0x244
};

struct RunHeader {
    uint32_t WindowId;  // 0x00: frame window for GetWindowSurface / AddUpdateRect
    uint32_t Reserved04;
    uint32_t DibContext;  // 0x08: handed to WriteDibHeader
    uint32_t Reserved0C;
    uint32_t WindowHandlesOffset;  // 0x10: from the RunHeader's start to {MainWindow, FrameWindow}
    uint8_t Reserved14[0x98 - 0x14];
    int16_t ScrollX;  // 0x98
    int16_t ScrollY;  // 0x9A
    uint8_t Reserved9C[0x314 - 0x9C];
    HostCallback GenerateEvent;  // 0x314: (instance, condition code, 0)
    HostCallback Reserved318[2];
    HostCallback GetExpressionParameter;  // 0x320: (instance, 0, parameterRef) -> next integer
    HostCallback Reserved324[2];
    HostCallback BeginModal;  // 0x32C: (instance, 0, 0)
    HostCallback EndModal;    // 0x330: (instance, 0, 0)
    HostCallback Reserved334[3];
    HostCallback RedrawObject;  // 0x340: (instance, 0, 0)
    HostCallback Reserved344[1];
    HostCallback GetStringBuffer;  // 0x348: (instance, 512, 0) -> buffer or 0
};

inline HWND RunMainWindowHandle(const RunHeader* header) {
    return *reinterpret_cast<const HWND*>(reinterpret_cast<const uint8_t*>(header) + header->WindowHandlesOffset);
}

inline HWND RunFrameWindowHandle(const RunHeader* header) {
    return *reinterpret_cast<const HWND*>(reinterpret_cast<const uint8_t*>(header) + header->WindowHandlesOffset +
                                          sizeof(HWND));
}

// The host-owned start of every RunObjectData: 152 bytes for objects
// without movement (Sort, Draw).
struct ObjectHeader {
    uint8_t Reserved00[6];
    struct RunHeader* RunHeader;  // 0x06, not aligned: the frame holding the instance
    uint8_t Reserved0A[0x3E - 0x06 - sizeof(void*)];
    int16_t X;  // 0x3E: hot spot, frame coordinates
    int16_t Reserved40;
    int16_t Y;         // 0x42
    int16_t HotSpotX;  // 0x44: from the left edge of what is drawn
    int16_t HotSpotY;  // 0x46
    int16_t Width;     // 0x48
    int16_t Height;    // 0x4A
    uint8_t Reserved4C[152 - 0x4C];
};

// The larger header of an object with movement (Glimmet): 320 bytes.
struct MovingObjectHeader {
    ObjectHeader Base;
    uint8_t Reserved98[0xB4 - 152];
    uint16_t Direction;  // 0xB4: 0 to 31, read only
    uint8_t ReservedB6[320 - 0xB6];
};

// Third argument of CreateRunObject.
struct CreationRecord {
    uint8_t Reserved00[8];
    int16_t X;  // 0x08
    int16_t Y;  // 0x0A
};

// The routine tables of every plug-in are named ConditionRoutines,
// ActionRoutines and ExpressionRoutines, with external linkage, so the
// product check can find them in the built library.
typedef intptr_t(__stdcall* ConditionRoutine)(RunObjectData* instance, intptr_t param1, intptr_t param2);
typedef intptr_t(__stdcall* ActionRoutine)(RunObjectData* instance, intptr_t param1, intptr_t param2);
typedef intptr_t(__stdcall* ExpressionRoutine)(RunObjectData* instance, intptr_t parameterRef);

struct RunObjectInfos {
    const ConditionRoutine* ConditionRoutines;    // 0x00
    const ActionRoutine* ActionRoutines;          // 0x04
    const ExpressionRoutine* ExpressionRoutines;  // 0x08
    uint16_t ConditionCount;                      // 0x0C
    uint16_t ActionCount;                         // 0x0E
    uint16_t ExpressionCount;                     // 0x10
    uint16_t EditStructureSize;                   // 0x12
    uint16_t CapabilityFlags;                     // 0x14
    uint8_t PriorityByte;                         // 0x16
    uint8_t Unwritten17;                          // 0x17: the host's; never written
    uint16_t OptionFlags;                         // 0x18
    uint32_t Identifier;                          // 0x1A: first letter in the top byte
    uint16_t EditStructureVersion;                // 0x1E
};

#pragma pack(pop)

// A four-letter identifier held so that its most significant byte is the
// first letter ("SORT" -> 0x534F5254).
constexpr uint32_t FourLetterIdentifier(char a, char b, char c, char d) {
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) |
           uint32_t(uint8_t(d));
}

// Expression routines read their parameters through the host, in order.
inline int32_t ReadExpressionParameter(RunObjectData* instance, intptr_t parameterRef) {
    const ObjectHeader* header = reinterpret_cast<const ObjectHeader*>(instance);
    return int32_t(header->RunHeader->GetExpressionParameter(instance, 0, parameterRef));
}

#if !PLUGIN_TEST_FLAVOUR
static_assert(sizeof(EditStructureHeader) == 8, "EditStructure header");
static_assert(offsetof(EditorContext, ApplicationId) == 0x04, "EditorContext");
static_assert(offsetof(EditorContext, EditorWindowId) == 0x0C, "EditorContext");
static_assert(offsetof(EditorContext, MainWindow) == 0x14, "EditorContext");
static_assert(offsetof(EditorContext, ShowHelp) == 0x244, "EditorContext");
static_assert(offsetof(RunHeader, DibContext) == 0x08, "RunHeader");
static_assert(offsetof(RunHeader, WindowHandlesOffset) == 0x10, "RunHeader");
static_assert(offsetof(RunHeader, ScrollX) == 0x98, "RunHeader");
static_assert(offsetof(RunHeader, ScrollY) == 0x9A, "RunHeader");
static_assert(offsetof(RunHeader, GenerateEvent) == 0x314, "RunHeader");
static_assert(offsetof(RunHeader, GetExpressionParameter) == 0x320, "RunHeader");
static_assert(offsetof(RunHeader, BeginModal) == 0x32C, "RunHeader");
static_assert(offsetof(RunHeader, EndModal) == 0x330, "RunHeader");
static_assert(offsetof(RunHeader, RedrawObject) == 0x340, "RunHeader");
static_assert(offsetof(RunHeader, GetStringBuffer) == 0x348, "RunHeader");
static_assert(offsetof(ObjectHeader, RunHeader) == 0x06, "ObjectHeader");
static_assert(offsetof(ObjectHeader, X) == 0x3E, "ObjectHeader");
static_assert(offsetof(ObjectHeader, Y) == 0x42, "ObjectHeader");
static_assert(offsetof(ObjectHeader, HotSpotX) == 0x44, "ObjectHeader");
static_assert(offsetof(ObjectHeader, HotSpotY) == 0x46, "ObjectHeader");
static_assert(offsetof(ObjectHeader, Width) == 0x48, "ObjectHeader");
static_assert(offsetof(ObjectHeader, Height) == 0x4A, "ObjectHeader");
static_assert(sizeof(ObjectHeader) == 152, "ObjectHeader");
static_assert(offsetof(MovingObjectHeader, Direction) == 0xB4, "MovingObjectHeader");
static_assert(sizeof(MovingObjectHeader) == 320, "MovingObjectHeader");
static_assert(offsetof(CreationRecord, X) == 0x08 && offsetof(CreationRecord, Y) == 0x0A, "CreationRecord");
static_assert(offsetof(RunObjectInfos, ConditionCount) == 0x0C, "RunObjectInfos");
static_assert(offsetof(RunObjectInfos, EditStructureSize) == 0x12, "RunObjectInfos");
static_assert(offsetof(RunObjectInfos, CapabilityFlags) == 0x14, "RunObjectInfos");
static_assert(offsetof(RunObjectInfos, PriorityByte) == 0x16, "RunObjectInfos");
static_assert(offsetof(RunObjectInfos, OptionFlags) == 0x18, "RunObjectInfos");
static_assert(offsetof(RunObjectInfos, Identifier) == 0x1A, "RunObjectInfos");
static_assert(offsetof(RunObjectInfos, EditStructureVersion) == 0x1E, "RunObjectInfos");
static_assert(sizeof(RunObjectInfos) == 0x20, "RunObjectInfos");
#endif
