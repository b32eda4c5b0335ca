/*
 * Runs the program's message loop and turns exceptions into error messages. Each message is
 * offered to the registered filters before it is translated and dispatched, and a filter that
 * takes it ends its journey. Errors go to the reporter if one is set, otherwise to a box owned by
 * the main window while the loop runs.
 */
#include "components/application.h"

#include <commctrl.h>
#include <ole2.h>

#include <new>

#include "components/form.h"
#include "components/conversion.h"
#include "components/platform_error.h"

Application& Application::Instance() {
    static Application application;
    return application;
}

void Application::Initialize() {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

void Application::HandleException() {
    try {
        // Rethrows the current exception to sort it by type; with none being handled this would
        // terminate the program. bad_alloc must be caught before std::exception, its base class.
        throw;
    } catch (const PlatformError& error) { Report(error.Message()); } catch (const std::bad_alloc&) {
        Report(L"Mémoire insuffisante.");
    } catch (const std::exception& error) { Report(FromAnsi(error.what())); } catch (...) {
        Report(L"Erreur inconnue.");
    }
}

void Application::Report(const std::wstring& message) {
    if (reporter_ != nullptr) {
        reporter_->Report(title_, message);
        return;
    }
    HWND owner = mainForm_ != nullptr ? mainForm_->Handle() : nullptr;
    MessageBoxW(owner, message.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

int Application::Run(Form& mainForm) {
    mainForm_ = &mainForm;
    mainForm.Show();
    MSG message;
    // Zero means WM_QUIT and -1 a failure; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (FilterMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    mainForm_ = nullptr;
    return 0;
}

bool Application::FilterMessage(MSG& message) {
    // A filter must not add or remove filters while it is called, as that would invalidate this
    // iteration.
    for (auto& filter : filters_) {
        if (filter.second(message)) return true;
    }
    return false;
}

int Application::AddMessageFilter(MessageFilter filter) {
    int id = nextFilterId_++;
    filters_.emplace_back(id, std::move(filter));
    return id;
}

void Application::RemoveMessageFilter(int id) {
    for (auto it = filters_.begin(); it != filters_.end(); ++it) {
        if (it->first == id) {
            filters_.erase(it);
            return;
        }
    }
}
