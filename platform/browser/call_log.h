#pragma once
// Where the stand-in browser writes down the calls it gets: one line a call,
// in UTF-8, appended to the file that STANDIN_BROWSER_LOG names when the
// control is made (nothing is written when it names none). The file is opened
// and closed for each line, so a reader sees every line as soon as the call
// is over, and tests can start each case on a file of its own.
#include <ole2.h>

#include <string>

class CallLog {
public:
    CallLog();
    void Write(const std::wstring& line) const;

private:
    std::wstring path_;
};

// What the stand-in is told to fail, so tests can show how its container
// copes with a control that is missing or does not come up:
// STANDIN_BROWSER_FAIL=create refuses to make the control,
// STANDIN_BROWSER_FAIL=activate refuses its in-place activation.
enum class Failure { None, Create, Activate };
Failure FailureAsked();

// Text for the log: a rectangle as "left,top,right,bottom", an interface
// by its name (or its GUID when it is none the stand-in knows), a result.
std::wstring RectText(const RECT* rect);
std::wstring InterfaceName(REFIID iid);
std::wstring ResultText(HRESULT result);
// A VARIANT argument by its type: "empty", "null" (no VARIANT at all), or
// the type's number for anything else.
std::wstring VariantText(const VARIANT* value);
