#pragma once
// The error a failing step raises. The application catches it at the end of
// the event handler that raised it and reports its message; the program then
// goes on, with whatever the handler had done before the failure.
#include <exception>
#include <string>

class PlatformError : public std::exception {
public:
    explicit PlatformError(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& Message() const { return message_; }
    const char* what() const noexcept override { return "platform error"; }

private:
    std::wstring message_;
};
