#pragma once
// The application object: the program's title, the error box, the main
// window and the message loop.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class Form;

// Where the application sends the message of a failed event handler. The
// program shows a message box; tests record the text instead.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void Report(const std::wstring& title, const std::wstring& message) = 0;
};

// Lets a control see a message before it is dispatched (the browser control
// uses it for its keyboard accelerators). Returns true when it took the message.
using MessageFilter = std::function<bool(MSG&)>;

class Application {
public:
    static Application& Instance();

    // OLE for the browser control, common controls for the hints.
    void Initialize();

    const std::wstring& Title() const { return title_; }
    void SetTitle(std::wstring title) { title_ = std::move(title); }

    // nullptr restores the message box.
    void SetErrorReporter(ErrorReporter* reporter) { reporter_ = reporter; }

    // Runs an event handler; an exception it raises ends the handler and is
    // reported in the error box, and the program goes on.
    template <class Handler>
    void Guard(Handler&& handler) {
        try {
            handler();
        } catch (...) { HandleException(); }
    }
    // Reports the exception being handled (call only inside a catch block).
    void HandleException();

    // Shows the main window and runs the message loop until it is closed.
    int Run(Form& mainForm);
    Form* MainForm() const { return mainForm_; }

    int AddMessageFilter(MessageFilter filter);
    void RemoveMessageFilter(int id);
    // Offers a message to the filters, as the message loop does before it
    // dispatches one; true when a filter took it.
    bool FilterMessage(MSG& message);

private:
    Application() = default;
    void Report(const std::wstring& message);

    std::wstring title_;
    ErrorReporter* reporter_ = nullptr;
    Form* mainForm_ = nullptr;
    std::vector<std::pair<int, MessageFilter>> filters_;
    int nextFilterId_ = 1;
};
