#pragma once

#include <cstdint>
#include <span>

// The topics the text ids are grouped in, for reports by block.
struct TTextBlock {
    std::uint32_t First;
    std::uint32_t Last;
    const char* Topic;
};

std::span<const TTextBlock> TextBlocks();

// The block that holds Id; null for an id outside every block.
const TTextBlock* TextBlockOf(std::uint32_t id);
