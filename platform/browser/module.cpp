// The in-process server: the class object for the web-browser control's class
// and the module's life.
#include "module.h"

#include <exdisp.h>
#include <ole2.h>

#include <new>

#include "standin_browser.h"

namespace {

HINSTANCE g_module = nullptr;
// Counts live browsers and server locks together; the static factory is not in it.
LONG g_users = 0;

class BrowserFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    // The factory is static: it lives as long as the module.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        // Asked on each call, before anything is allocated. No browser exists yet to lend its log,
        // so a temporary CallLog writes the line.
        if (FailureAsked() == Failure::Create) {
            CallLog().Write(L"CreateInstance " + InterfaceName(iid) + L" -> E_FAIL (as asked)");
            return E_FAIL;
        }
        auto* browser = new (std::nothrow) StandInBrowser();
        if (browser == nullptr) return E_OUTOFMEMORY;
        browser->Log().Write(L"CreateInstance " + InterfaceName(iid));
        // QueryInterface adds the caller's reference before the creation reference is given up;
        // the other order could delete the browser first. When the interface is refused, the
        // caller's pointer stays null.
        HRESULT result = browser->QueryInterface(iid, object);
        browser->Release();
        return result;
    }
    STDMETHODIMP LockServer(BOOL lock) override {
        if (lock) {
            ModuleAddRef();
        } else {
            ModuleRelease();
        }
        return S_OK;
    }
};

BrowserFactory g_factory;

}  // namespace

HINSTANCE Module() { return g_module; }
// Interlocked, since objects may be made and released on different threads.
void ModuleAddRef() { InterlockedIncrement(&g_users); }
void ModuleRelease() { InterlockedDecrement(&g_users); }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        // DllMain does nothing for threads, so their notifications are turned off.
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_WebBrowser)) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, object);
}

// With one browser and one lock the count is 2, and the answer stays S_FALSE until both are gone.
extern "C" HRESULT WINAPI DllCanUnloadNow() { return g_users == 0 ? S_OK : S_FALSE; }
