#pragma once

// Stands in for the header that libxml2's own headers include. Nothing here calls iconv.
using iconv_t = void*;
