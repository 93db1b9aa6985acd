// The rows of a study in an order however many they are (--sort without --top): runs of rows
// sorted in memory go to temporary files, which are merged as the table is written. Memory holds
// one run and a buffer per file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "study/top_rows.h"

namespace gearcap {

class SortedRuns {
  public:
    // Runs of about `runBytes` of text go to files in `folder`, which have no name from the start:
    // nothing stays behind, however the program ends.
    SortedRuns(RowOrder order, std::filesystem::path folder, std::size_t runBytes);
    ~SortedRuns();
    SortedRuns(const SortedRuns&) = delete;
    SortedRuns& operator=(const SortedRuns&) = delete;

    // False when a run could not be written (see error()).
    bool add(RowKey key, std::string_view text);
    // Hands every text in the order to `write` until it refuses one; false when it did, or when a
    // file failed (see error()).
    bool writeSorted(const std::function<bool(std::string_view)>& write);
    // What failed, naming the folder; empty when nothing did.
    const std::string& error() const { return error_; }

  private:
    struct Run;
    bool spill();
    bool mergeRuns(std::vector<std::unique_ptr<Run>> runs, const std::function<bool(const KeyedText&)>& out);
    bool fail(const std::string& what);

    RowOrder order_;
    std::filesystem::path folder_;
    std::size_t runBytes_;
    std::vector<KeyedText> memory_;
    std::size_t memoryBytes_ = 0;
    std::vector<std::unique_ptr<Run>> runs_;
    std::string error_;
};

} // namespace gearcap
