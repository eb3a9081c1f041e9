#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Replies smaller than this gain less from gzip than it costs; they are sent
// as they are.
constexpr size_t kCompressFrom = 4096;

// Whether an Accept-Encoding header value accepts gzip (listed, and not with q=0).
bool acceptsGzip(std::string_view acceptEncoding);

// gzip at a fast level: a few milliseconds per megabyte of JSON. Empty when
// zlib failed.
std::string gzipFast(std::string_view data);
