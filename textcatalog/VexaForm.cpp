#include "textcatalog/VexaForm.h"

#include "platform/CodePage.h"
#include "runtime/Exception.h"
#include "textcatalog/BabelFishAdmin.h"
#include "ui/Font.h"
#include "ui/Screen.h"

#include <algorithm>

void AdaptLangFont(TFont* font) {
    if (TBabelFishAdmin* admin = BabelFishAdmin()) {
        admin->AdaptFont(font);
    }
}

namespace {

// The windows open now, in the screen's order; one that a refresh closes shortens the walk
// rather than being read after it has gone.
void UpdateOpenWindows(TBabelFishAdmin&) {
    const int forms = Screen().FormCount();
    for (int i = 0; i < forms && i < Screen().FormCount(); ++i) {
        if (const auto update = Supports<ILangUpdate>(Screen().Forms(i))) {
            CheckStatus(update->UpdateLanguage());
        }
    }
}

WideString CurrentLangCode() {
    TBabelFishAdmin* admin = BabelFishAdmin();
    return admin ? admin->GetLocale() : u"DEU";
}

} // namespace

void InstallOpenWindowsUpdate() {
    SetLanguageChangedHandler(UpdateOpenWindows);
}

TVexaForm::TVexaForm(const TFormCreation& creation) : TImplements(creation) {
    InstallOpenWindowsUpdate();
}

TVexaForm::~TVexaForm() {
    // The owned components go while this is still a translated window, so that a change of
    // language they cause finds it being destroyed.
    FDestroying = true;
    Destroying();
    DestroyComponents();
}

void TVexaForm::Constructed() {
    CheckStatus(UpdateLanguage());
}

HResult TVexaForm::UpdateLanguage() noexcept {
    if (LangUpdateLocked() || IsDestroying()) {
        return kStatusOk;
    }
    return GuardStatus([this] {
        TFont font = Font();
        AdaptLangFont(&font);
        SetFont(font);
        if (FCaptionID != 0) {
            SetCaption(WideToAnsi(GetLangString(FCaptionID)));
        }
        UpdateOwnedComponents(*this);
        LanguageChanged(CurrentLangCode());
    });
}

void TVexaForm::SetCaptionID(TTextId id) {
    FCaptionID = id;
    if (HandleAllocated() && id != 0) {
        SetCaption(WideToAnsi(GetLangString(id)));
    }
}

void TVexaForm::LanguageChanged(const WideString&) {}

void TVexaForm::LockLangUpdate() {
    ++FLockCount;
}

void TVexaForm::UnlockLangUpdate() {
    FLockCount = std::max(0, FLockCount - 1);
}

bool TVexaForm::LangUpdateLocked() const {
    return InState(csLoading | csReading | csWriting | csDestroying | csUpdating) || FLockCount > 0;
}

bool TVexaForm::IsDestroying() const {
    return InState(csDestroying) || FDestroying;
}

void TVexaForm::UpdateOwnedComponents(TComponent& root) {
    for (int i = 0; i < root.ComponentCount(); ++i) {
        TComponent* component = root.Components(i);
        if (const auto update = Supports<ILangUpdate>(component)) {
            CheckStatus(update->UpdateLanguage());
        }
        UpdateOwnedComponents(*component);
    }
}
