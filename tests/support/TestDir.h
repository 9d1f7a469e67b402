#pragma once
// The data directory of the running test case (fresh for every case).
#include <filesystem>

#include "platform/AppData.h"

inline const std::filesystem::path& TestDataDir() { return fc::AppData::Dir(); }
