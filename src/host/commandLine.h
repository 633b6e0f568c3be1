// What the programs share at their start: some options, and one clear line when they cannot start.
#pragma once

#include "host/deviceProfiles.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace pemberlin {

inline void addHostOptions(CLI::App& options, std::string& device, std::string& documents,
                           bool& isSimulator) {
    options.add_option("--device", device, "The device to run as")
        ->check(CLI::IsMember(deviceProfileNames()))
        ->capture_default_str();
    options.add_option("--documents", documents, "The folder in which progress is kept")->type_name("DIR");
    options.add_flag("--simulator", isSimulator, "Switch on the developers' aids");
}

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
