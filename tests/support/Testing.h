#pragma once

// Everything that the test of a record or an operation needs.

#include <gtest/gtest.h>

#include "support/Damage.h"
#include "support/Documents.h"
#include "support/Expected.h"
#include "support/LogCapture.h"
#include "support/Operations.h"
