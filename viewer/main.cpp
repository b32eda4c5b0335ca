// Tesmera: shows one HTML page in a skinned window.
#include <windows.h>

#include "components/application.h"
#include "form1.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Application& application = Application::Instance();
    application.Initialize();
    application.SetTitle(L"Varkel View");
    int status = 1;
    try {
        TForm1 form1;
        status = application.Run(form1);
    } catch (...) { application.HandleException(); }
    OleUninitialize();
    return status;
}
