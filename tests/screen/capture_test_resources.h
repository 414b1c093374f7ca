// Resource ids of the capture tests.
#pragma once

#define IDB_CAPTURE_TEMPLATE 301
// An id that names no bitmap.
#define IDB_CAPTURE_MISSING 399
