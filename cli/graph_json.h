#pragma once
// vorlane-scan's JSON keys "fry" and "raygor": a document's point on each graph and the grade
// read off it, with --json --standard.

#include <optional>
#include <ostream>

#include "analysis/pictures/graph_samples.h"

namespace vorlane::cli {

// `,"fry":{"syllables_per_100","sentences_per_100","grade","sampled"},"raygor":{"long_words_per_100",
// "sentences_per_100","grade"}`: the points unclamped, the grades a number or the invalid reason;
// both null without samples (no words, or not read as English).
void writeGraphJson(std::ostream& out, const std::optional<GraphSamples>& samples);

} // namespace vorlane::cli
