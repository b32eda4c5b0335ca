/*
 * Runs script lines through a Player that prints into a temporary file, then reads the file back
 * as a list of lines. PlayScene reads the scene first, enters its folder and hands the lines to
 * PlayLines, so relative paths in the script resolve beside the scene. The current folder belongs
 * to the whole process, so two scenes must not play on different threads at once.
 */
#include "play_lines.h"

#include <stdio.h>
#include <windows.h>

#include <fstream>
#include <memory>

#include "player.h"

namespace player {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> PlayLines(const std::vector<std::string>& script, const std::string& outputFolder) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(tmpfile(), fclose);
    if (!out) throw std::runtime_error("cannot make a temporary file");
    {
        // The inner block destroys the Player before the file is read, while the stream it prints
        // to is still open.
        Player player(out.get());
        player.SetOutputFolder(outputFolder);
        for (const std::string& line : script) player.Run(SplitWords(line));
    }
    rewind(out.get());
    std::vector<std::string> printed;
    std::string line;
    for (int c; (c = fgetc(out.get())) != EOF;) {
        if (c == '\n') {
            printed.push_back(line);
            line.clear();
        } else {
            line += char(c);
        }
    }
    if (!line.empty()) printed.push_back(line);
    return printed;
}

std::vector<std::string> PlayScene(const std::string& folder, const std::string& name,
                                   const std::string& outputFolder) {
    const std::vector<std::string> script = ReadLines(folder + name);
    // A scene file that exists but is empty ends here too.
    if (script.empty()) throw std::runtime_error("cannot read the scene " + folder + name);
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    if (!SetCurrentDirectoryA(folder.c_str())) throw std::runtime_error("cannot enter " + folder);
    // Back to the previous folder however the play ends.
    struct Restore {
        const char* folder;
        ~Restore() { SetCurrentDirectoryA(folder); }
    } restore{previous};
    return PlayLines(script, outputFolder);
}

}  // namespace player
