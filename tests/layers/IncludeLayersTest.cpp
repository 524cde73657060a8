// Reads every #include "folder/..." line of the program's sources and their tests and checks it
// against the layer table the build uses to link the libraries: a folder may include itself and
// the layers below it, never a layer above or beside it.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;

using TLayerTable = std::map<std::string, std::set<std::string>>;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
    {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// "window=board,services|board=chess,widgets|..." as the build writes it: direct uses only.
TLayerTable ParseTable(const std::string& text)
{
    TLayerTable table;
    for (const std::string& entry : Split(text, '|'))
    {
        const auto equals = entry.find('=');
        auto& uses = table[entry.substr(0, equals)];
        for (const std::string& used : Split(entry.substr(equals + 1), ','))
            uses.insert(used);
    }
    return table;
}

// What a folder may include: itself and everything its uses may include.
std::set<std::string> Reachable(const TLayerTable& table, const std::string& folder)
{
    std::set<std::string> reached{folder};
    std::vector<std::string> open{folder};
    while (!open.empty())
    {
        const std::string current = open.back();
        open.pop_back();
        const auto found = table.find(current);
        if (found == table.end())
            continue;
        for (const std::string& used : found->second)
        {
            if (reached.insert(used).second)
                open.push_back(used);
        }
    }
    return reached;
}

// The layer folder an include path names ("records/codec/uEncrypt.h" -> "records/codec"), or
// nothing for a path of no layer (a test's own helpers).
std::string LayerOfInclude(const TLayerTable& table, const std::string& path)
{
    std::string best;
    for (const auto& [folder, uses] : table)
    {
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/' && folder.size() > best.size())
            best = folder;
    }
    return best;
}

// Each crossing as "file:line: includes "path" (layer L), but F may include only ...".
std::vector<std::string> Crossings(const TLayerTable& table, const fs::path& root)
{
    std::vector<std::string> found;
    for (const auto& [folder, uses] : table)
    {
        const std::set<std::string> allowed = Reachable(table, folder);
        for (const fs::path& directory : {root / folder, root / "tests" / folder})
        {
            if (!fs::is_directory(directory))
                continue;
            for (const auto& file : fs::directory_iterator(directory))
            {
                const std::string extension = file.path().extension().string();
                if (extension != ".cpp" && extension != ".h")
                    continue;
                std::ifstream stream(file.path());
                std::string line;
                for (int number = 1; std::getline(stream, line); ++number)
                {
                    const std::string directive = "#include \"";
                    const auto start = line.find(directive);
                    if (start != 0)
                        continue;
                    const auto pathStart = start + directive.size();
                    const std::string path =
                        line.substr(pathStart, line.find('"', pathStart) - pathStart);
                    const std::string layer = LayerOfInclude(table, path);
                    if (layer.empty() || allowed.count(layer) != 0)
                        continue;
                    std::string allowedText;
                    for (const std::string& name : allowed)
                        allowedText += " " + name;
                    found.push_back(fs::relative(file.path(), root).string() + ":" +
                                    std::to_string(number) + ": includes \"" + path + "\" of " +
                                    layer + ", but " + folder + " may include only" + allowedText);
                }
            }
        }
    }
    return found;
}

TEST(IncludeLayers, EveryIncludeStaysWithinItsLayers)
{
    const TLayerTable table = ParseTable(ZORV_LAYER_TABLE);
    // A core-only build records no Qt layers; a table missing them there is no fault.
    ASSERT_TRUE(table.count("chess") && (!ZORV_LAYERS_WITH_GUI || table.count("window")))
        << ZORV_LAYER_TABLE;
    for (const std::string& crossing : Crossings(table, ZORV_SOURCE_DIR))
        ADD_FAILURE() << crossing;
}

TEST(IncludeLayers, ReportsACrossingWithFileAndLine)
{
    const fs::path root =
        fs::temp_directory_path() / ("zorv-layers-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "widgets");
    std::ofstream(root / "widgets" / "Bad.cpp") << "// a widget\n#include \"widgets/Good.h\"\n"
                                                   "#include \"services/Services.h\"\n";
    const TLayerTable table = ParseTable("chess=|widgets=chess|services=widgets");

    const std::vector<std::string> crossings = Crossings(table, root);

    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(crossings[0].rfind("widgets/Bad.cpp:3: includes \"services/Services.h\"", 0), 0u)
        << crossings[0];
    fs::remove_all(root);
}
} // namespace
