/*
 * Runs the program named by ZORV_ENGINE_TOOL through the shell with the given arguments and
 * returns its exit status, standard output and standard error. Standard output is read from the
 * pipe, while standard error goes to a temporary file that is read after the process ends.
 */
#pragma once

// Runs zorv-engine as a user does and keeps what it wrote to each stream.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct TToolRun
{
    int Status = -1;
    std::string Output;
    std::string Errors;
};

inline TToolRun RunEngineTool(const std::string& arguments)
{
    TToolRun run;
    char errorsPath[] = "/tmp/zorv-tool-errors-XXXXXX";
    const int errorsFile = mkstemp(errorsPath);
    if (errorsFile < 0)
        return run;
    close(errorsFile);
    // Arguments reach the shell as they stand, so callers quote positions and paths themselves.
    const std::string command =
        std::string(ZORV_ENGINE_TOOL) + " " + arguments + " 2>" + errorsPath;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        std::array<char, 4096> buffer{};
        std::size_t count = 0;
        while ((count = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            run.Output.append(buffer.data(), count);
        const int status = pclose(pipe);
        // Status stays -1 when popen fails or a signal ends the process.
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ostringstream errors;
    errors << std::ifstream(errorsPath).rdbuf();
    run.Errors = errors.str();
    std::remove(errorsPath);
    return run;
}
