// How the programs end when they are started wrongly, or cannot start: with one clear line.
#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

namespace pemberlin {

/// Reads the options into the variables that `options` was given, then runs. Returns the exit code.
template <typename Run> int runProgram(CLI::App& options, int argc, char** argv, Run run) {
    const auto fail = [&options](const std::exception& error, int code) {
        std::cerr << options.get_name() << ": " << error.what() << '\n';
        return code;
    };
    try {
        options.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const std::runtime_error& error) {
        return fail(error, 1);
    }
}

} // namespace pemberlin
