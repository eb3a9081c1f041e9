#pragma once

#include <string>
#include <string_view>

// Whether an Accept-Encoding header value accepts gzip (listed, and not with q=0).
bool acceptsGzip(std::string_view acceptEncoding);

// gzip at a fast level: a few milliseconds per megabyte of JSON. Empty when
// zlib failed.
std::string gzipFast(std::string_view data);
