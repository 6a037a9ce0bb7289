#include "runtime/ProcessObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TNoted;
TProcessObject<TNoted> GNoted;

// Notes its life in a log, and whether its holder still answered with it while it went.
struct TNoted {
    TNoted(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {
        Log.push_back("create " + Name);
    }
    ~TNoted() { Log.push_back("free " + Name + (GNoted.Exists() ? " (still held)" : "")); }
    std::vector<std::string>& Log;
    std::string Name;
};

TEST(ProcessObject, CreatedOnceFreedOnceAndGoneFromItsHolderBeforeItGoes) {
    std::vector<std::string> log;
    EXPECT_FALSE(GNoted.Exists());
    EXPECT_EQ(GNoted.Get(), nullptr);
    EXPECT_NO_THROW(GNoted.Free());

    TNoted& first = GNoted.Create(log, "first");
    EXPECT_TRUE(GNoted.Exists());
    EXPECT_EQ(GNoted.Get(), &first);
    // A second creation keeps the first object and builds no other.
    EXPECT_EQ(&GNoted.Create(log, "second"), &first);

    GNoted.Free();
    EXPECT_FALSE(GNoted.Exists());
    GNoted.Free();
    EXPECT_EQ(log, (std::vector<std::string>{"create first", "free first"}));

    // After its release the object may be created anew, as a second start-up would.
    GNoted.Create(log, "again");
    GNoted.Free();
    EXPECT_EQ(log.back(), "free again");
}

} // namespace
