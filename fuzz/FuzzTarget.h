#pragma once
// Every fuzz target defines this; libFuzzer calls it with each input, and the
// replay runner (ReplayMain.cpp) with each file of the target's corpus.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
