// The recent data files and the folder of the file dialogs, kept between runs of the program in the
// user's settings file (QSettings, under the user's configuration folder).
#pragma once

#include "files/data_files.h"

namespace gearcap::ui {

// The recent files and the folder as the last run left them; no current file.
DataFiles readDataFileSettings();
// Keeps the recent files and the folder of `files` for the next run.
void writeDataFileSettings(const DataFiles& files);

} // namespace gearcap::ui
