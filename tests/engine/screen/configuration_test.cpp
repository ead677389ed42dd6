/*
 * Feeds broken configuration texts to the parser and a row of links to the opener. A fault has to
 * arrive as a ConfigurationError whose text starts with file, line and reason, while accepted
 * links are collected by a function that takes the opener's place.
 */
#include "engine/services/services.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using ConfigurationTest = WorldTest;

// Turns the error into text, so that a reading that succeeds gives "no fault" and fails the
// comparison.
template <class Read>
std::string faultOf(Read&& read) {
    try {
        read();
    } catch (const ConfigurationError& error) {
        return error.what();
    }
    return "no fault";
}

TEST_F(ConfigurationTest, AFaultIsOneLineWithFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"[ads]\napp = \"a\"\nbaner = \"b\"", "my.toml:3: unknown key \"ads.baner\""},
        {"\n[adverts]", "my.toml:2: unknown key \"adverts\""},
        {"ads = 1", "my.toml:1: expected a table"},
        {"[ads]\napp = 7", "my.toml:2: expected a string"},
        {"[ads]\ninterstitials = ['1', '2', '3', '4', '5', '6']", "my.toml:2: expected a list"},
        {"[remote]\nShowintrr = 'yes'", "my.toml:2: expected true or false"},
        {"[links]\nmore_info = 'file:///etc/passwd'", "my.toml:2: expected an http"},
        {"[ads]\n\"a\\nb\" = 1", "my.toml:2: unknown key"},
        {"[ads]\n\napp = \"open", "my.toml:3: "},
        {"\n\u044f = 1", "my.toml:2: "},
        {std::string(100000, '['), "my.toml:1: "},
    };
    for (const auto& each : cases) {
        const std::string fault = faultOf([&] { parseConfiguration(each.first, "my.toml"); });
        EXPECT_TRUE(fault.starts_with(each.second)) << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos);
    }
    for (const std::string path : {"/nowhere/my.toml", "/"})
        EXPECT_EQ(faultOf([&] { readConfiguration(path); }), path + ":1: the file cannot be read");
}

TEST_F(ConfigurationTest, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    setLinkOpener([&](const std::string& link) { opened.push_back(link); });
    for (const char* link : {"", "javascript:alert(1)", "-x https://a.example", "https://", "http:///etc",
                             "https://a.example/ b", "https://a.example/?b=c", "http://a.example"})
        openLink(link);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example/?b=c", "http://a.example"}));
}

}  // namespace
