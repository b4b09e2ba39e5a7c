// The shared-session server and the headless bridge client as the README
// starts them: the server on a free port for a few seconds, the client
// joining the code it printed with a two-line script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

namespace {

std::string app(const char* name) {
  return std::string(SH_APP_DIR) + "/" + name;
}

struct Ran {
  int status = -1;
  std::string output;
};

Ran run(const std::string& cmd) {
  Ran r;
  std::FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int w = pclose(p);
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
  return r;
}

TEST(NetPrograms, TheClientJoinsTheServersSessionAndSails) {
  // The server runs under `timeout` in the background and writes its lines to
  // a file the test reads while it runs.
  const std::string pid = std::to_string(getpid());
  const std::string out = testing::TempDir() + "net-server-" + pid + ".txt";
  const std::string script = testing::TempDir() + "net-script-" + pid + ".txt";
  std::remove(out.c_str());
  std::ofstream(script) << "# seconds rudder rpm\n0 20 60\n1.5 -10 40\n";
  std::thread server([&] {
    run("timeout 20 " + app("shiphandler-server") +
        " --port 0 --seconds 6 --ships 3 --time-scale 1 > " + out);
  });
  std::smatch port, code;
  std::string text;
  const std::regex portLine("127\\.0\\.0\\.1:(\\d+)/"), codeLine("session ([A-Z0-9]{4})");
  for (int i = 0; i < 100; ++i) {
    std::ifstream in(out);
    text.assign(std::istreambuf_iterator<char>(in), {});
    if (std::regex_search(text, code, codeLine)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(std::regex_search(text, port, portLine)) << text;
  ASSERT_TRUE(std::regex_search(text, code, codeLine)) << text;
  EXPECT_NE(text.find("instructor secret "), std::string::npos);

  const Ran client =
      run("timeout 15 " + app("shiphandler-client") + " --url ws://127.0.0.1:" + port[1].str() +
          "/ --code " + code[1].str() + " --script " + script + " --seconds 3.2");
  server.join();
  std::remove(out.c_str());
  std::remove(script.c_str());
  EXPECT_EQ(client.status, 0) << client.output;
  EXPECT_NE(client.output.find("joined " + code[1].str() + " as ship 0"), std::string::npos)
      << client.output;
  // Two prints a second apart, each with the own ship and the two others.
  std::smatch own;
  EXPECT_TRUE(std::regex_search(client.output, own,
                                std::regex("own ship 0 .* rudder ([0-9.]+) rpm ([0-9.]+) conned")))
      << client.output;
  EXPECT_NE(client.output.find("    ship 2 "), std::string::npos) << client.output;
  EXPECT_NE(client.output.find("left after"), std::string::npos);

  const Ran wrong = run("timeout 15 " + app("shiphandler-client") +
                        " --url ws://127.0.0.1:1/ --code ABCD --seconds 1");
  EXPECT_EQ(wrong.status, 1) << "no server there: " << wrong.output;
}

TEST(NetPrograms, BadOptionsAreOneLineAndStatusTwo) {
  for (const std::string& cmd :
       {app("shiphandler-server") + " --port 70000", app("shiphandler-server") + " --ships 0",
        app("shiphandler-client") + " --code ABCD --url nowhere",
        app("shiphandler-client") + " --url ws://127.0.0.1:8765/"}) {
    const Ran r = run(cmd);
    EXPECT_EQ(r.status, 2) << cmd << "\n" << r.output;
  }
  EXPECT_EQ(run(app("shiphandler-server") + " --help").status, 0);
  EXPECT_EQ(run(app("shiphandler-client") + " --help").status, 0);
}

}  // namespace
