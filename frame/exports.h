// Every export a plug-in may have, with its fixed number of arguments. A
// plug-in defines the ones its .def file lists (the frame defines the
// catalogue exports and those that are the same in every object); declaring
// them once here lets the compiler hold each definition to its signature.
//
// Arguments the host passes but no object uses keep a parameter without a
// name, so the argument count (and the __stdcall clean-up) stays right.
// Results are 32-bit (the host reads the low half of a 16-bit one); pointer
// results are pointers.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "records.h"

// C linkage rules out overloads, so a definition with other parameter types fails to compile once
// its file includes this header. The linker symbol holds no types: a 32-bit __stdcall name carries
// at most the argument bytes, 8 for two intptr_t, so a caller with its own declaration could swap
// two arguments unnoticed.
#define PLUGIN_EXPORT extern "C" __stdcall

// Host callbacks of EnumElts: (pointer to an image number, 0, param1, param2).
typedef intptr_t(__stdcall* EnumImageFunction)(uint16_t* imageNumber, intptr_t zero, intptr_t param1, intptr_t param2);
// UpdateFileNames: (renameParam, pointer to the file name), may rewrite it in place.
typedef intptr_t(__stdcall* RenameFunction)(intptr_t renameParam, char* fileName);

// --- Edit time --------------------------------------------------------------
PLUGIN_EXPORT intptr_t GetInfos(intptr_t which);                                                             // 2
// Two unnamed intptr_t still make 8 bytes for the callee to remove in a 32-bit build; with one
// dropped, each call would leave the stack 4 bytes off.
PLUGIN_EXPORT void DefaultOI(intptr_t, intptr_t);                                                            // 3
PLUGIN_EXPORT void InitObject(intptr_t, intptr_t, intptr_t, intptr_t);                                       // 4
PLUGIN_EXPORT void ReinitObject(intptr_t, intptr_t, intptr_t, intptr_t);                                     // 5
PLUGIN_EXPORT intptr_t LoadObject(EditorContext* context, intptr_t, intptr_t, intptr_t);                     // 6
PLUGIN_EXPORT void UnloadObject(EditorContext* context, intptr_t, intptr_t);                                 // 7
PLUGIN_EXPORT void PutObject(EditorContext* context, intptr_t, intptr_t, intptr_t);                          // 8
// The edit structure travels as void* because plug-ins with different records share this header. A
// definition has to cast it to its own record type, and the compiler cannot check that cast.
PLUGIN_EXPORT void RemoveObject(EditorContext* context, intptr_t, void* editStructure, intptr_t cleanMode);  // 9
// The icon buffer takes the packed DIB that CopyIconResource writes: information header, palette
// and pixels, with no file header in front.
PLUGIN_EXPORT intptr_t MakeIcon(EditorContext* context, void* iconBuffer, char* nameBuffer, intptr_t,
                                void* editStructure);  // 10
PLUGIN_EXPORT void GetDesc(EditorContext* context, char* textBuffer, intptr_t, const char* name, intptr_t,
                           intptr_t);                                                                   // 11
// This one receives an existing menu to work on, whereas GetConditionMenu, GetActionMenu and
// GetExpressionMenu return one.
PLUGIN_EXPORT void AppendPopup(EditorContext* context, HMENU popupMenu, intptr_t, intptr_t, intptr_t);  // 12
// The edit structure is fifth of seven arguments here, third in CreateObject and second in
// ModifyObject, so an argument list cannot be carried over from one to another.
PLUGIN_EXPORT intptr_t SelectPopup(EditorContext* context, intptr_t command, intptr_t, intptr_t, void* editStructure,
                                   intptr_t, intptr_t);                                      // 13
PLUGIN_EXPORT intptr_t CreateObject(EditorContext* context, intptr_t, void* editStructure);  // 14
PLUGIN_EXPORT intptr_t ModifyObject(EditorContext* context, void* editStructure, intptr_t, intptr_t,
                                    intptr_t changeKind, const void* sizeRecord);                     // 15
PLUGIN_EXPORT intptr_t RebuildExt(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t);        // 16
PLUGIN_EXPORT void EndModifyObject(EditorContext* context, intptr_t, intptr_t);                       // 17
PLUGIN_EXPORT intptr_t GetObjectCursor(EditorContext* context, intptr_t, intptr_t, intptr_t);         // 18
// The rectangle is writable here because it carries the answer; in EditorDisplay it is const, an
// input.
PLUGIN_EXPORT void GetObjectRect(EditorContext* context, RECT* rect, intptr_t, void* editStructure);  // 19
PLUGIN_EXPORT void EditorDisplay(EditorContext* context, intptr_t, intptr_t, void* editStructure,
                                 const RECT* rect);                                      // 20
PLUGIN_EXPORT intptr_t IsTransparent(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t);  // 21
PLUGIN_EXPORT void PrepareToWriteObject(EditorContext* context, intptr_t, intptr_t);     // 22
// renameParam goes back unchanged as the first argument of renameFunction, followed by the file
// name. Since the callback may rewrite the name in place, it needs the stored buffer itself: a new
// name written to a temporary copy would be lost.
PLUGIN_EXPORT void UpdateFileNames(EditorContext* context, intptr_t renameParam, void* editStructure,
                                   RenameFunction renameFunction);  // 23
// Both callbacks have the same type, so swapping them compiles. A call has the form
// enumFunction(&number, 0, param1, param2), where number is a uint16_t; passing its address lets
// the callback change the stored image number.
PLUGIN_EXPORT intptr_t EnumElts(EditorContext* context, void* editStructure, EnumImageFunction enumFunction,
                                EnumImageFunction undoFunction, intptr_t param1, intptr_t param2);  // 24
// Neither argument is named, so a definition has only module-wide state to work on.
PLUGIN_EXPORT intptr_t Initialize(intptr_t, intptr_t);                                              // 25
PLUGIN_EXPORT intptr_t Free(intptr_t);                                                              // 26
PLUGIN_EXPORT intptr_t UsesFile(const char* fileName);                                              // 30
// With no result, this function cannot report a file it is unable to use; UsesFile is the one of
// the pair that gives an answer.
PLUGIN_EXPORT void CreateFromFile(const char* fileName, void* editStructure);                       // 31
// The five text arguments have the same type, so only their order tells them apart: name, author,
// legal notice, comment, web link.
PLUGIN_EXPORT intptr_t GetObjInfos(EditorContext* context, intptr_t, char* name, char* author, char* legalNotice,
                                   char* comment, char* webLink);                           // 36
// The host takes over the returned block. A GlobalBlock that holds it must be handed on with
// release(), or its destructor would free the memory before the host reads it.
PLUGIN_EXPORT HGLOBAL UpdateEditStructure(EditorContext* context, void* oldEditStructure);  // 78

// --- Run time ---------------------------------------------------------------
PLUGIN_EXPORT intptr_t CreateRunObject(RunObjectData* data, void* editStructure, CreationRecord* creation);  // 50
// No run-time call after CreateRunObject has the edit structure as an argument, so what an object
// needs from it later must be reachable through data.
PLUGIN_EXPORT intptr_t DestroyRunObject(RunObjectData* data, intptr_t);                                      // 51
PLUGIN_EXPORT intptr_t HandleRunObject(RunObjectData* data);                                                 // 52
PLUGIN_EXPORT intptr_t DisplayRunObject(RunObjectData* data);                                                // 53
PLUGIN_EXPORT intptr_t ReInitRunObject(RunObjectData* data);                                                 // 56
PLUGIN_EXPORT intptr_t PauseRunObject(RunObjectData* data);                                                  // 57
PLUGIN_EXPORT intptr_t ContinueRunObject(RunObjectData* data);                                               // 58
PLUGIN_EXPORT intptr_t GetRunObjectInfos(intptr_t, RunObjectInfos* infos);                                   // 59
// Both arguments are unnamed, so the size cannot depend on one object's settings: a definition
// gives one figure that fits all instances.
PLUGIN_EXPORT intptr_t GetRunObjectDataSize(intptr_t, intptr_t);                                             // 80
PLUGIN_EXPORT intptr_t SaveBackground(RunObjectData* data);                                                  // 81
PLUGIN_EXPORT intptr_t RestoreBackground(RunObjectData* data);                                               // 82
PLUGIN_EXPORT intptr_t KillBackground(RunObjectData* data);                                                  // 83
// This is not a platform window procedure: a header comes first and the message is pointer-sized,
// so it cannot be registered as one. It gets the RunHeader and no RunObjectData, so no argument
// names a single object.
PLUGIN_EXPORT intptr_t WindowProc(RunHeader* header, HWND window, intptr_t message, WPARAM wParam,
                                  LPARAM lParam);  // 84

// --- Event catalogue (defined by the frame, 69 to 71 by the Glimmet object) ---
PLUGIN_EXPORT HMENU GetConditionMenu(EditorContext* context, intptr_t, intptr_t);                                // 60
PLUGIN_EXPORT HMENU GetActionMenu(EditorContext* context, intptr_t, intptr_t);                                   // 61
PLUGIN_EXPORT HMENU GetExpressionMenu(EditorContext* context, intptr_t, intptr_t);                               // 62
// Turns a menu identifier into the code that GetConditionString, GetConditionTitle and
// GetConditionInfos take. Both are plain intptr_t, so the compiler does not notice when one is
// passed for the other.
PLUGIN_EXPORT intptr_t GetConditionCodeFromMenu(EditorContext* context, intptr_t menuId);                        // 63
PLUGIN_EXPORT intptr_t GetActionCodeFromMenu(EditorContext* context, intptr_t menuId);                           // 64
PLUGIN_EXPORT intptr_t GetExpressionCodeFromMenu(EditorContext* context, intptr_t menuId);                       // 65
PLUGIN_EXPORT intptr_t GetConditionString(EditorContext* context, intptr_t code, char* buffer, intptr_t size);   // 66
PLUGIN_EXPORT intptr_t GetActionString(EditorContext* context, intptr_t code, char* buffer, intptr_t size);      // 67
PLUGIN_EXPORT intptr_t GetExpressionString(EditorContext* context, intptr_t code, char* buffer, intptr_t size);  // 68
PLUGIN_EXPORT intptr_t InitParameter(EditorContext* context, intptr_t, intptr_t);                                // 69
PLUGIN_EXPORT intptr_t EditParameter(EditorContext* context, intptr_t, intptr_t);                                // 70
PLUGIN_EXPORT intptr_t GetParameterString(EditorContext* context, intptr_t, intptr_t, intptr_t);                 // 71
// The title is chosen by code and parameter index together, so a condition with two parameters can
// have two titles.
PLUGIN_EXPORT intptr_t GetConditionTitle(EditorContext* context, intptr_t code, intptr_t paramIndex, char* buffer,
                                         intptr_t size);  // 72
PLUGIN_EXPORT intptr_t GetActionTitle(EditorContext* context, intptr_t code, intptr_t paramIndex, char* buffer,
                                      intptr_t size);                                                           // 73
// There is no parameter index here, so an expression has one title per code. In a 32-bit build
// that makes 16 bytes of arguments, against 20 for the condition and action forms.
PLUGIN_EXPORT intptr_t GetExpressionTitle(EditorContext* context, intptr_t code, char* buffer, intptr_t size);  // 74
// The caller gets a bare pointer without a length, so the array must outlive the call, as static
// storage does; a local array would be gone on return.
PLUGIN_EXPORT const int16_t* GetConditionInfos(EditorContext* context, intptr_t code);                          // 75
PLUGIN_EXPORT const int16_t* GetActionInfos(EditorContext* context, intptr_t code);                             // 76
PLUGIN_EXPORT const int16_t* GetExpressionInfos(EditorContext* context, intptr_t code);                         // 77
