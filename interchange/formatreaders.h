#pragma once

#include "interchange/presentationimport.h"

class BoundedZip;

// The two formats' readers over an opened archive; each returns a result
// with its error set on any fault.
ImportResult readPptx(BoundedZip& zip);
ImportResult readOdp(BoundedZip& zip);
