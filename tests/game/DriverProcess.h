// Runs the driver program (game/driver) as a child process with its output in
// a file. The test program that includes this defines VX_DRIVER_PATH.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace drivertest {

// The driver program, as a path the Windows side can open (Wine shows the
// Unix root as drive Z:).
inline std::string DriverPath()
{
    std::string path = VX_DRIVER_PATH;
    if (!path.empty() && path[0] == '/') {
        path.insert(0, "Z:");
    }
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

inline std::string ReadFile(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return text;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

class DriverProcess {
public:
    DriverProcess() = default;
    ~DriverProcess()
    {
        Stop();
        if (!m_outputPath.empty()) {
            DeleteFileA(m_outputPath.c_str());
        }
    }
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Starts the driver with `args`; false with the reason in Output().
    bool Start(const std::vector<std::string>& args)
    {
        static int serial = 0;
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        m_outputPath = std::string(temp) + "driver_" + std::to_string(GetCurrentProcessId()) +
                       "_" + std::to_string(++serial) + ".out";
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE output = CreateFileA(m_outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (output == INVALID_HANDLE_VALUE) {
            m_failure = "cannot write " + m_outputPath;
            return false;
        }
        std::string command = "\"";
        command += DriverPath();
        command += '"';
        for (const std::string& arg : args) {
            command += ' ';
            command += arg;
        }
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = output;
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        const bool started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0,
                                            nullptr, nullptr, &startup, &m_process) != FALSE;
        CloseHandle(output);
        if (!started) {
            m_process = PROCESS_INFORMATION{};
            m_failure = "cannot start " + command;
        }
        return started;
    }

    // True once the driver has ended by itself; its exit code in `exitCode`.
    bool Ended(DWORD& exitCode) const
    {
        return m_process.hProcess != nullptr &&
               WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0 &&
               GetExitCodeProcess(m_process.hProcess, &exitCode) != FALSE;
    }

    // Waits up to `timeoutMs` for the end; false (and the driver ended by
    // force) when it has not come.
    bool Wait(DWORD timeoutMs, DWORD& exitCode)
    {
        if (m_process.hProcess == nullptr) {
            return false;
        }
        if (WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0) {
            return GetExitCodeProcess(m_process.hProcess, &exitCode) != FALSE;
        }
        Stop();
        return false;
    }

    // Ends a driver that is still running and lets go of the process.
    void Stop()
    {
        if (m_process.hProcess == nullptr) {
            return;
        }
        if (WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(m_process.hProcess, 3);
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
        m_process = PROCESS_INFORMATION{};
    }

    // What the driver printed so far, or why it could not start.
    std::string Output() const
    {
        return m_failure.empty() ? ReadFile(m_outputPath) : m_failure;
    }

private:
    PROCESS_INFORMATION m_process{};
    std::string m_outputPath;
    std::string m_failure;
};

struct DriverRun {
    bool started = false;
    bool ended = false;
    DWORD exitCode = 0;
    std::string output;
};

// Runs the driver program to its end (or ends it after `timeoutMs`).
inline DriverRun RunDriver(const std::vector<std::string>& args, DWORD timeoutMs)
{
    DriverRun run;
    DriverProcess driver;
    run.started = driver.Start(args);
    if (run.started) {
        run.ended = driver.Wait(timeoutMs, run.exitCode);
    }
    driver.Stop();
    run.output = driver.Output();
    return run;
}

} // namespace drivertest
