#pragma once
// A cache of a hyphenation pattern file as libhyphen holds it once read: its state machine
// (hyphen.h's HyphenDict, HyphenState, HyphenTrans), written to a file of our own after the
// first read and read back by later processes. libhyphen takes about a second to read the
// German patterns (78,000 patterns, 279,000 states: its hash of states is small for them);
// the machine itself reads back in a few hundredths of a second. No library does this, hence
// the small piece of our own.
//
// The cache names the pattern file it was made from (its path, size and modification time): a
// pattern file that changed, or a cache of another file, another format or another build, is
// not read. A cache is outside input: every count, index and string in it is checked before
// anything is made of it, and one that fails a check is not read (the patterns are then read
// from their file, and the cache written again).

#include <string>

struct _HyphenDict;

namespace vorlane {

// The machine of `patternFile` from `cacheFile`, allocated as libhyphen allocates it (free it
// with hnj_hyphen_free); null when the cache is missing, made from another state of the file,
// or malformed.
_HyphenDict* readPatternCache(const std::string& cacheFile, const std::string& patternFile);

// Writes `dict`, read from `patternFile`, to `cacheFile`, whole or not at all (its folder is
// made, readable by the user alone); false when it cannot.
bool writePatternCache(const std::string& cacheFile, const std::string& patternFile, const _HyphenDict& dict);

} // namespace vorlane
