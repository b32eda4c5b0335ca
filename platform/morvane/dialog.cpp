// Modal dialogs: the system's DialogBoxParamA; a, b and c are not used.
#include "morvane.h"

namespace Morvane {

intptr_t __stdcall ShowModalDialog(HMODULE module, intptr_t dialogId, HWND parent, DLGPROC procedure, intptr_t a,
                                   intptr_t b, intptr_t c, LPARAM param) {
    return DialogBoxParamA(module, MAKEINTRESOURCEA(dialogId), parent, procedure, param);
}

}  // namespace Morvane
