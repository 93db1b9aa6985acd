// A study's table as CSV: one header line, then one line per row, fields quoted where they hold a
// comma, a quote or a line break; the parts of a study written without the header concatenate
// into the whole.
#pragma once

#include <ostream>

#include "study/study_table.h"

namespace gearcap {

void writeCsv(const StudyTable& table, std::ostream& out, bool withHeader);

} // namespace gearcap
