#include "ui/win32/Win32Accessible.h"

#include "ui/Form.h"
#include "ui/win32/Win32Peer.h"

#include <atomic>
#include <memory>
#include <new>
#include <oleacc.h>
#include <optional>
#include <string>
#include <utility>

namespace {

struct TComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class T>
using TComPtr = std::unique_ptr<T, TComRelease>;

// The calls of assistive technologies reach an object of ours through COM, which the thread
// joins on the first request. A single-threaded apartment delivers them through the thread's
// message loop, so they meet the controls on the thread that owns them.
class TApartment {
public:
    TApartment() : FJoined(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TApartment() {
        if (SUCCEEDED(FJoined)) {
            CoUninitialize();
        }
    }
    TApartment(const TApartment&) = delete;
    TApartment& operator=(const TApartment&) = delete;
    // False when the thread is in the multithreaded apartment: calls would come on other threads.
    bool SingleThreaded() const { return SUCCEEDED(FJoined); }

private:
    HRESULT FJoined;
};

bool InSingleThreadedApartment() {
    thread_local TApartment apartment;
    return apartment.SingleThreaded();
}

// The role of a control's client object by the Windows conventions; 0 leaves the standard
// object's. Every kind that has one says it: our own window classes tell the system nothing, and
// Wine's standard object gives a button or a static text no role of its own.
LONG ClientRole(const TControl& control) {
    switch (control.Kind()) {
    case TControlKind::Edit:
    case TControlKind::Memo:
        return ROLE_SYSTEM_TEXT;
    case TControlKind::Button:
    case TControlKind::ToolButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case TControlKind::GroupHeader:
    case TControlKind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case TControlKind::Image:
        return ROLE_SYSTEM_GRAPHIC;
    case TControlKind::Form:
        return static_cast<const TForm&>(control).BorderStyle() == TFormBorderStyle::Dialog
                   ? ROLE_SYSTEM_DIALOG
                   : 0;
    case TControlKind::Panel:
        return 0;
    }
    return 0;
}

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// COM interfaces have no virtual destructor: an object frees itself in its own Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The standard object of a window with the control's name and role. It holds the window, not
// the control: a screen reader may keep it after the control is gone, and it then answers as the
// standard object does.
class TAccessibleObject final : public IAccessible {
public:
    TAccessibleObject(HWND window, LONG objectId, TComPtr<IAccessible> standard)
        : FWindow(window), FObjectId(objectId), FStandard(std::move(standard)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The children and the window come from the standard object. Its IServiceProvider is
        // not passed on: it tells UI Automation that this is the system's own object, which
        // would then be read past ours.
        if (iid == __uuidof(IEnumVARIANT) || iid == __uuidof(IOleWindow)) {
            return FStandard->QueryInterface(iid, object);
        }
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --FReferences;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // Late-bound callers reach the same methods through IAccessible's type information.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return FStandard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return FStandard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return FStandard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrongArgument) override {
        if (iid != GUID{}) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        ITypeInfo* info = nullptr;
        const HRESULT found = FStandard->GetTypeInfo(0, locale, &info);
        if (FAILED(found)) {
            return found;
        }
        const TComPtr<ITypeInfo> held(info);
        return DispInvoke(static_cast<IAccessible*>(this), info, id, flags, parameters, result,
                          exception, wrongArgument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!name) {
            return E_POINTER;
        }
        if (!IsSelf(child)) {
            return FStandard->get_accName(child, name);
        }
        *name = nullptr;
        std::optional<std::wstring> own;
        try {
            own = OwnName();
        } catch (...) {
            return E_OUTOFMEMORY;
        }
        if (!own) {
            return FStandard->get_accName(child, name);
        }
        if (own->empty()) {
            return S_FALSE; // no name, as MSAA says it
        }
        *name = SysAllocStringLen(own->data(), static_cast<UINT>(own->size()));
        return *name ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) {
            return E_POINTER;
        }
        const TControl* control = IsSelf(child) && FObjectId == OBJID_CLIENT ? Control() : nullptr;
        const LONG own = control ? ClientRole(*control) : 0;
        if (own == 0) {
            return FStandard->get_accRole(child, role);
        }
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = own;
        return S_OK;
    }

    // Everything else is the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return FStandard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return FStandard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return FStandard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return FStandard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return FStandard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return FStandard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return FStandard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return FStandard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return FStandard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return FStandard->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return FStandard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return FStandard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return FStandard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return FStandard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return FStandard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return FStandard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return FStandard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return FStandard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return FStandard->put_accValue(child, value);
    }

private:
    ~TAccessibleObject() = default;

    // The control while its window lives; the window's peer is trusted only on the thread that
    // made it, where the calls arrive, as a window of that handle may later be another's.
    const TControl* Control() const {
        if (GetWindowThreadProcessId(FWindow, nullptr) != GetCurrentThreadId()) {
            return nullptr;
        }
        const TWin32Peer* peer = TWin32Peer::OfWindow(FWindow);
        return peer ? &peer->Control() : nullptr;
    }
    // The control's name, or nothing when the control is gone.
    std::optional<std::wstring> OwnName() const {
        const TControl* control = Control();
        if (!control) {
            return std::nullopt;
        }
        return ToWide(control->AccessibleName());
    }

    std::atomic<ULONG> FReferences = 1;
    HWND FWindow;
    LONG FObjectId;
    TComPtr<IAccessible> FStandard;
};

#pragma GCC diagnostic pop

} // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam) {
    // The object id travels as a DWORD in the message's parameter.
    const auto objectId = static_cast<LONG>(static_cast<DWORD>(lParam));
    if ((objectId != OBJID_CLIENT && objectId != OBJID_WINDOW) || !InSingleThreadedApartment()) {
        return 0;
    }
    IAccessible* created = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, objectId, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&created))) ||
        !created) {
        return 0;
    }
    TComPtr<IAccessible> standard(created);
    // Its reference count owns the object from here on.
    const TComPtr<IAccessible> object(new (std::nothrow)
                                          TAccessibleObject(window, objectId, std::move(standard)));
    if (!object) {
        return 0;
    }
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object.get());
    // A failure is no answer: the asking side then builds the standard object itself.
    return result < 0 ? 0 : result;
}

void NotifyAccessibleNameChange(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}
