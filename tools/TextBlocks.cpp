#include "tools/TextBlocks.h"

namespace {

constexpr TTextBlock kBlocks[] = {
    {1000, 1021, "car body and pantograph parameters"},
    {1100, 1131, "running gear parameters"},
    {1230, 1251, "suspension deflection and wear"},
    {1300, 1310, "tilting state"},
    {2000, 2027, "vehicle subtype and operating options"},
    {2050, 2102, "vehicle type, minimum curve radius, ramp"},
    {2200, 2207, "coupler and buffer parameters"},
    {2300, 2310, "lower-part profiles and zones"},
    {2350, 2357, "vertical transition checks"},
    {2400, 2413, "pantograph symbols and overlap"},
    {2500, 2551, "reference profiles by standard"},
    {2600, 2607, "families of standards"},
    {3000, 3006, "units of measure"},
    {3500, 3577, "values of choice lists"},
    {4000, 4316, "calculation report"},
    {4900, 4903, "headings of calculation results"},
    {5000, 5033, "calculation methods by standard"},
    {5100, 5127, "locations along the vehicle"},
    {5200, 5203, "reasons why a height is not valid"},
    {5500, 5503, "notes of the calculation report"},
    {5600, 5902, "short symbols of parameters and results"},
    {5950, 5950, "bracketed value"},
    {6000, 6808, "short codes of reference-profile lines"},
    {9000, 9187, "messages of the calculations"},
    {10001, 10162, "input fields, dataset commands, standard buttons"},
    {10164, 10392, "dialog buttons, parameter dialogs, plausibility checks"},
    {10394, 10779, "main window"},
    {10800, 10927, "input dialogs and cross sections"},
    {10929, 10984, "sampling, tables, page setup"},
    {10995, 11141, "calculation points, report pages, 3D export"},
    {11200, 11234, "report generator"},
    {11300, 11310, "mail hand-off"},
    {12000, 12004, "titles of the 3D model output"},
    {12100, 12111, "articulated train sets"},
    {13000, 13052, "reference profiles and pantograph verification"},
    {13500, 13626, "quasi-static inclination, pantograph movement"},
    {13700, 13700, "missing pantograph parameters"},
    {15000, 15011, "checks of parameters that must not be zero"},
};

} // namespace

std::span<const TTextBlock> TextBlocks() {
    return kBlocks;
}

const TTextBlock* TextBlockOf(std::uint32_t id) {
    for (const TTextBlock& block : kBlocks) {
        if (id >= block.First && id <= block.Last) {
            return &block;
        }
    }
    return nullptr;
}
