#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include "pointing/corrections/IPaeAlgorithm.h"

namespace Telk::Test {

// setParam with one key: accepted, or refused with std::out_of_range
// naming the key.
inline void expectParam(IPaeAlgorithm& alg, const char* key, const char* value, bool accepted)
{
    if (accepted) {
        EXPECT_NO_THROW(alg.setParam({{key, value}})) << key << "=" << value;
        return;
    }
    try {
        alg.setParam({{key, value}});
        ADD_FAILURE() << key << "=" << value << " accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), key);
    }
}

}  // namespace Telk::Test
