#include "settings/uVexaPatchMngmt.h"

#include "runtime/ProcessObject.h"
#include "settings/uFormPlacement.h"
#include "support/MiscTool.h"

namespace {

TProcessObject<TStringList> GUpdatePatches;

} // namespace

void TVexaIniUpdatePatch::RegisterInstance(std::unique_ptr<TVexaIniUpdatePatch> patch) {
    CreateUpdatePatches();
    if (GUpdatePatches.Get()->AddObject(LowerCase(patch->PatchName()), patch.get()) >= 0) {
        patch.release();
    }
}

bool TVexaIniUpdatePatchFormPlcmtReset::ApplyPatch(const TStringArray& names) {
    if (!FormPlacementExists()) {
        return true;
    }
    for (const AnsiString& name : names) {
        FormPlacement().ResetPlacement(name);
    }
    return true;
}

TStringList* UpdatePatches() noexcept {
    return GUpdatePatches.Get();
}

bool UpdatePatchesExists() noexcept {
    return GUpdatePatches.Exists();
}

void CreateUpdatePatches() {
    GUpdatePatches.Create(TStringListSettings{
        .Sorted = true, .CaseSensitive = true, .Duplicates = dupIgnore, .Capacity = 16});
}

void FreeUpdatePatches() noexcept {
    FreeListObjects(GUpdatePatches.Get());
    GUpdatePatches.Free();
}
