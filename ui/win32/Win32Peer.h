#pragma once

#include "ui/Control.h"
#include "ui/backend/Peer.h"
#include "ui/win32/Win32Backend.h"

// The Win32 side of a control: one window, placed by the model's bounds inside its parent's
// window. Our own classes (forms, panels, drawn controls) send their messages to WindowProc;
// windows of the system's classes (edits, buttons) are subclassed for the focus.
class TWin32Peer : public TControlPeer {
public:
    explicit TWin32Peer(TControl& control) : FControl(control) {}
    ~TWin32Peer() override;
    TWin32Peer(const TWin32Peer&) = delete;
    TWin32Peer& operator=(const TWin32Peer&) = delete;

    void Changed(TPeerChange change) override;
    void SetFocus() override;
    void Repaint() override;
    TWindowHandle Handle() const override { return reinterpret_cast<TWindowHandle>(FWindow); }

    TControl& Control() const { return FControl; }
    HWND Window() const { return FWindow; }
    // Where the origin of the children lies in this control's window.
    virtual TPoint ChildOffset() const { return {}; }

    // What the control's window tells its parent: a command (BN_CLICKED, EN_CHANGE) and the
    // request for its colours, answered with the background brush.
    virtual void Command(WORD) {}
    virtual HBRUSH ControlColor(HDC dc);

    // The peer a window belongs to, if any.
    static TWin32Peer* OfWindow(HWND window);
    // Registers the classes that CreateOwn uses.
    static void RegisterClasses();

protected:
    // Creates a window of one of our own classes (its messages reach WindowProc) or of a
    // system class (subclassed); a child of the parent's window when there is a parent.
    void CreateOwn(const wchar_t* className, DWORD style, DWORD exStyle, HWND owner = nullptr);
    void CreateSystem(const wchar_t* className, DWORD style, DWORD exStyle);

    // Reads the control's whole state; each kind calls it at the end of its constructor.
    void Synchronise();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the control's own content on its background; for our own classes.
    virtual void Paint(HDC) {}
    virtual void ApplyText();
    virtual void ApplyContent() {}
    virtual void ApplyBounds();
    virtual void ApplyVisible();
    virtual void ApplyFont();
    void ApplyEnabled();
    void ApplyHint();
    // Assistive technologies read the name from the control at each request (Win32Accessible.h);
    // they are told that it changed.
    virtual void ApplyAccessibleName();
    void ApplyChildOrder();
    // The screen rectangle the model's bounds give, in the parent window's coordinates.
    RECT ModelRect() const;

private:
    static LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data) noexcept;
    void Attach(HWND window);
    void ReportFocus();
    LRESULT ParentNotification(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    TControl& FControl;
    HWND FWindow = nullptr;
    HWND FTooltip = nullptr;
    bool FOwnClass = false;
};
