#pragma once

#include "ui/Form.h"
#include "ui/win32/Win32Peer.h"

#include <vector>

// A form: a top-level window of our own class. While the form is modal, the other top-level
// windows of the thread that were visible and enabled are disabled, and exactly those are
// enabled again when it stops being modal, is hidden or goes.
class TWin32FormPeer final : public TWin32Peer {
public:
    explicit TWin32FormPeer(TForm& form);
    ~TWin32FormPeer() override;

    void SetFocus() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ApplyText() override;
    void ApplyContent() override;
    void ApplyBounds() override;
    void ApplyVisible() override;
    void ApplyFont() override {}

private:
    TForm& Form() const { return static_cast<TForm&>(Control()); }
    void ApplyStyle();
    void DisableOtherWindows();
    void EnableOtherWindows();
    int ShowCommand() const;

    bool FApplying = false;
    bool FReporting = false;
    bool FDisabling = false;
    std::vector<HWND> FDisabled;
    HWND FPreviousActive = nullptr;
};
