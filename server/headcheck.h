#pragma once

#include <QString>
#include <string_view>
#include <vector>

// A header line as the HTTP library hands it over: pointers into its copy
// of the request head.
struct HeadField {
    std::string_view name;
    std::string_view value;
};

// Framing the HTTP library accepts or silently rewrites, and which a proxy
// in front might read differently (request smuggling): a header name that
// is not a token (whitespace before the colon), control characters in a
// value (a bare CR), a folded line or a NUL, two Host headers, or none in
// HTTP/1.1. Empty when the head is clean, otherwise what is wrong.
//
// The library parses the head in place: line ends, the colons and the
// spaces of the request line become NULs, and every name and value points
// into that buffer. raw is the part after the request line: anything in it
// outside the fields other than NULs, spaces and tabs was dropped by the
// library (what followed a NUL) or moved (a folded line), as is a field
// that lies outside it.
QString headProblem(std::string_view raw, const std::vector<HeadField>& fields, bool http11);
