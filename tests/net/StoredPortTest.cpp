#include <gtest/gtest.h>

#include <memory>

#include "common/MemoryKVStore.h"
#include "net/StoredPort.h"

using namespace Telk;

TEST(StoredPortTest, ReadOnceWrittenOnChange)
{
    struct Case {
        const char* what;
        int stored;  // -1: no value stored
        std::uint16_t reads;
    };
    const Case cases[] = {
        {"nothing stored", -1, 11882},
        {"a port", 2000, 2000},
        {"port 0", 0, 0},
        {"too large: a damaged file", 70000, 11882},
        {"negative", -6, 11882},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_shared<MemoryKVStore>();
        if (c.stored != -1)
            store->saveInt("server.mcp.port", c.stored);
        StoredPort port(store, "server.mcp.port", 11882);
        EXPECT_EQ(port.get(), c.reads);
        // Read once: a later change of the file is not seen.
        store->saveInt("server.mcp.port", 3000);
        EXPECT_EQ(port.get(), c.reads);
    }

    auto store = std::make_shared<MemoryKVStore>();
    StoredPort port(store, "server.mcp.port", 11882);
    EXPECT_FALSE(port.set(11882));
    EXPECT_EQ(store->writeCount(), 0);
    EXPECT_TRUE(port.set(12000));
    EXPECT_EQ(store->loadInt("server.mcp.port", 0), 12000);

    // Without a store: the default, and a new port only for this run.
    StoredPort unstored(nullptr, "server.mcp.port", 11882);
    EXPECT_EQ(unstored.get(), 11882);
    EXPECT_TRUE(unstored.set(12001));
    EXPECT_EQ(unstored.get(), 12001);
}
