#include "http_client.h"
#include "postgres_cluster.h"
#include "sample_data.h"
#include "service_process.h"
#include "store/sql_store.h"
#include "temporary_folder.h"

#include <csignal>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace cartonpick::orders {

namespace {

const std::string kPrefix = "/qir_pick/servicepick.svc/json/";
const std::string kAlreadySent = "\"This picking has already been sent to the server\"";

const std::string kHeader = "doc,ordernum,cusname,brand,cdate,date,carton,item,barcode,descr,qty\n";
const std::string kDemoLine =
    kHeader + "4711,SO-20611,A,B,01/31/2026,02/28/2026,C001,20138A,5012746100000,MUG,1\n";

/// What the program printed and how it ended.
struct Ending {
  std::string output;
  int exitCode = -1;
};

Ending run(const std::vector<std::string> &arguments) {
  ServiceProcess process(arguments);
  const std::string output = process.readOutput();
  return {output, process.wait()};
}

std::string get(std::uint16_t port, const std::string &call) {
  const Reply reply = HttpClient(port).get(kPrefix + call);
  return reply.status == 0 ? "no answer" : reply.body;
}

std::string sendDemoPicking(std::uint16_t port) {
  const nlohmann::json picking = {{{"barcode", "5012746100000"},
                                   {"box", "C001"},
                                   {"doc", "4711"},
                                   {"item", "20138A"},
                                   {"ordernum", "SO-20611"},
                                   {"qty", 1},
                                   {"datepicked", "2026-03-04 09:15:00"},
                                   {"sent", 0}}};
  const Reply reply =
      HttpClient(port).post(kPrefix + "sendpick", picking.dump(), "application/json");
  return reply.status == 0 ? "no answer" : reply.body;
}

}  // namespace

TEST(Executable, PrintsItsPortAndServesTheDemoDeliveries) {
  ServiceProcess service({"--port", "0"});
  const std::uint16_t port = service.readPort();
  ASSERT_NE(port, 0);
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/4711")).size(), 12U);
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/4719%202B")).size(), 6U);
}

TEST(Executable, EndsWithCode0AtSigterm) {
  ServiceProcess service({"--port", "0"});
  ASSERT_NE(service.readPort(), 0);
  service.signal(SIGTERM);
  EXPECT_EQ(service.readOutput(), "");
  EXPECT_EQ(service.wait(), 0);
}

TEST(Executable, EndsWithCode0AtSigint) {
  ServiceProcess service({"--port", "0"});
  ASSERT_NE(service.readPort(), 0);
  service.signal(SIGINT);
  EXPECT_EQ(service.wait(), 0);
}

TEST(Executable, EndsThoughTheDatabaseHoldsUpASend) {
  const PostgresCluster cluster;
  ServiceProcess service(
      {"--port", "0", "--demo", "--store", cluster.url(), "--store-timeout", "600"});
  const std::uint16_t port = service.readPort();
  // A transaction that locks the delivery and does not end.
  const ServiceProcess lock(
      POSTGRESQL_BIN "/psql",
      {"--quiet", "--tuples-only", "--no-align", cluster.url(), "-c", "BEGIN", "-c",
       "SELECT 1 FROM delivery WHERE number = '4711' FOR UPDATE", "-c", "SELECT pg_sleep(600)"});
  ASSERT_EQ(lock.readPort(), 1);
  auto send = std::async(std::launch::async, [port] { return sendDemoPicking(port); });
  const std::string busy = "cartonpick_pool_busy_threads{pool=\"sends\"} 1\n";
  while (HttpClient(port).get("/metrics").body.find(busy) == std::string::npos) {
    std::this_thread::yield();
  }
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/4711")).size(), 12U);
  service.signal(SIGTERM);
  EXPECT_EQ(service.wait(), 0);
  EXPECT_EQ(send.get(), "the answer takes too long");
}

TEST(Executable, KeepsWhatItAcceptedWhenItIsKilled) {
  const TemporaryFolder folder;
  const std::string store = folder.path("sent.sqlite");
  const std::vector<std::string> arguments = {"--port", "0", "--store", store};
  ASSERT_EQ(ServiceProcess({"load", folder.write("d.csv", kDemoLine), "--store", store}).wait(), 0);
  {
    ServiceProcess service(arguments);
    ASSERT_EQ(sendDemoPicking(service.readPort()), "\"0\"");
    service.signal(SIGKILL);
    EXPECT_EQ(service.wait(), -SIGKILL);
  }
  ServiceProcess service(arguments);
  const std::uint16_t port = service.readPort();
  EXPECT_EQ(get(port, "getorderpercarton/4711"), kAlreadySent);
  EXPECT_EQ(sendDemoPicking(port), "\"0\"");
}

TEST(Executable, ForgetsWhatItAcceptedWithoutAStore) {
  {
    ServiceProcess service({"--port", "0"});
    const std::uint16_t port = service.readPort();
    ASSERT_EQ(sendDemoPicking(port), "\"0\"");
    EXPECT_EQ(get(port, "getorderpercarton/4711"), kAlreadySent);
  }
  ServiceProcess service({"--port", "0"});
  EXPECT_NE(get(service.readPort(), "getorderpercarton/4711"), kAlreadySent);
}

TEST(Executable, ServesADeliveriesFile) {
  const TemporaryFolder folder;
  const auto file = folder.write("a.csv", kHeader + "D1,SO,A,B,01/31/2026,02/28/2026,C,I,E,X,3\n");
  ServiceProcess service({"--port", "0", "--deliveries", file});
  const std::uint16_t port = service.readPort();
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/D1")).size(), 1U);
  EXPECT_EQ(get(port, "getitems"), R"([{"barcode":"E","item":"I","descr":"X"}])");
  EXPECT_EQ(get(port, "getorderpercarton/4711"), "[]");
}

TEST(Executable, ServesWhatWasLoadedIntoItsStoreWhileItRuns) {
  const TemporaryFolder folder;
  const std::string store = folder.path("store.sqlite");
  ServiceProcess service({"--port", "0", "--store", store});
  const std::uint16_t port = service.readPort();
  EXPECT_EQ(get(port, "getorderpercarton/4711"), "[]");
  const Ending loading = run({"load", folder.write("d.csv", kDemoLine), "--store", store});
  EXPECT_EQ(loading.output, "1 deliveries loaded\n");
  EXPECT_EQ(loading.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/4711")).size(), 1U);
}

TEST(Executable, ServesTheDemoDeliveriesFromAStoreWithDemo) {
  const TemporaryFolder folder;
  ServiceProcess service({"--port", "0", "--demo", "--store", folder.path("store.sqlite")});
  EXPECT_EQ(nlohmann::json::parse(get(service.readPort(), "getorderpercarton/4711")).size(), 12U);
}

TEST(Executable, LoadsNothingOfAFileWithABadLine) {
  const TemporaryFolder folder;
  const std::string store = folder.path("store.sqlite");
  const std::string file = folder.write("d.csv", kDemoLine + "4712,too,few\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"load", file, "--store", store}).exitCode, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cartonpick-orders: " + file + ": line 3: 3 fields instead of 11\n");
  ServiceProcess service({"--port", "0", "--store", store});
  EXPECT_EQ(get(service.readPort(), "getorderpercarton/4711"), "[]");
}

TEST(Executable, ExportsWhatWasPicked) {
  const TemporaryFolder folder;
  const std::string store = folder.path("store.sqlite");
  {
    const std::string file = folder.write("d.csv", kDemoLine);
    ServiceProcess service({"--port", "0", "--deliveries", file, "--store", store});
    ASSERT_EQ(sendDemoPicking(service.readPort()), "\"0\"");
  }
  const Ending csv = run({"export", "--store", store, "--delivery", "4711"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_TRUE(
      csv.output.starts_with("doc,ordernum,box,item,barcode,qty,datepicked,received\r\n"
                             "4711,SO-20611,C001,20138A,5012746100000,1,2026-03-04 09:15:00,"))
      << csv.output;
  const Ending json = run({"export", "--store", store, "--format", "json", "--day", "2026-03-04"});
  EXPECT_EQ(nlohmann::json::parse(json.output).at(0).at("qty"), 1);
  EXPECT_EQ(run({"export", "--store", store, "--format", "json", "--day", "2026-03-05"}).output,
            "[]\n");
}

TEST(Executable, ExportsTheLastReportsByDefault) {
  const TemporaryFolder folder;
  const std::string store = folder.path("store.sqlite");
  {
    SqlStore picked{SqlAddress(store)};
    PickReport line = pickReport();
    picked.store({line});
    line.quantity = 77;
    picked.store({line});
  }
  const auto quantities = [&](std::vector<std::string> options) {
    options.insert(options.begin(), {"export", "--store", store, "--format", "json"});
    std::vector<int> found;
    for (const auto &line : nlohmann::json::parse(run(options).output)) {
      found.push_back(line.at("qty"));
    }
    return found;
  };
  EXPECT_EQ(quantities({}), std::vector{77});
  EXPECT_EQ(quantities({"--all"}), (std::vector{pickReport().quantity, 77}));
}

TEST(Executable, DoesNotExportFromAMissingStore) {
  const TemporaryFolder folder;
  const std::string store = folder.path("mistyped.sqlite");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"export", "--store", store}).exitCode, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cartonpick-orders: there is no store " + store + "\n");
  EXPECT_FALSE(std::filesystem::exists(store));
}

TEST(Executable, ShowsNoPasswordWhateverIsWrong) {
  for (const std::string store : {"postgresql://me:secret@127.0.0.1:1/picking",
                                  "postgresql:///picking?host=/nowhere&user=me&password=secret",
                                  "postgresql://me:p@secret@127.0.0.1:1/picking",
                                  "postgresq://me:secret@127.0.0.1/picking"}) {
    const std::vector<std::vector<std::string>> commands = {
        {"--port", "0", "--wait-for-store", "0", "--store", store},
        {"export", "--store", store},
        {"load", store, "--store", store}};
    for (const auto &arguments : commands) {
      testing::internal::CaptureStderr();
      const Ending ending = run(arguments);
      const std::string errors = testing::internal::GetCapturedStderr();
      EXPECT_EQ(ending.exitCode, 1) << store;
      EXPECT_NE(errors, "") << store;
      EXPECT_EQ((ending.output + errors).find("secret"), std::string::npos) << errors;
    }
  }
}

TEST(Executable, ReopensADelivery) {
  const TemporaryFolder folder;
  const std::string store = folder.path("store.sqlite");
  const std::string file = folder.write("d.csv", kDemoLine);
  ServiceProcess service({"--port", "0", "--deliveries", file, "--store", store});
  const std::uint16_t port = service.readPort();
  ASSERT_EQ(sendDemoPicking(port), "\"0\"");
  ASSERT_EQ(get(port, "getorderpercarton/4711"), kAlreadySent);
  const Ending ending = run({"reopen", "4711", "--store", store});
  EXPECT_EQ(ending.output, "delivery 4711 reopened\n");
  EXPECT_EQ(ending.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/4711")).size(), 1U);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"reopen", "4711", "--store", store}).exitCode, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cartonpick-orders: delivery 4711 has not been sent\n");
  EXPECT_EQ(run({"export", "--store", store, "--format", "json"}).output, "[]\n");
  EXPECT_NE(run({"export", "--store", store, "--format", "json", "--all"}).output, "[]\n");
}

TEST(Executable, WaitsForADatabaseThatIsAwayAtItsStart) {
  PostgresCluster cluster;
  cluster.crash();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--port", "0", "--wait-for-store", "0", "--store", cluster.url()}).exitCode, 1);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  // The shell makes the log readable as output.
  ServiceProcess service("/bin/sh", {"-c", "exec \"$0\" --port 0 --demo --store \"$1\" 2>&1",
                                     CARTONPICK_ORDERS, cluster.url()});
  EXPECT_EQ(service.readPort(), 0) << "the first line tells what it waits for";
  cluster.start();
  std::uint16_t port = 0;
  while (port == 0 && !service.hasEnded()) {
    port = service.readPort();
  }
  EXPECT_EQ(nlohmann::json::parse(get(port, "getorderpercarton/4711")).size(), 12U);
}

TEST(Executable, EndsWithCode0WhileItWaitsForItsDatabase) {
  PostgresCluster cluster;
  cluster.crash();
  ServiceProcess service("/bin/sh", {"-c", "exec \"$0\" --port 0 --store \"$1\" 2>&1",
                                     CARTONPICK_ORDERS, cluster.url()});
  EXPECT_EQ(service.readPort(), 0);
  service.signal(SIGTERM);
  EXPECT_EQ(service.wait(), 0);
}

TEST(Executable, OrdersReportsCorrectlyThoughItsClockIsSlow) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer has to be the first library, and faketime preloads another";
#endif
  const PostgresCluster cluster;
  SqlStore(SqlAddress(cluster.url())).load({{orderLine()}, {}});
  ServiceProcess right({"--port", "0", "--store", cluster.url()});
  ServiceProcess slow("/usr/bin/faketime",
                      {"--exclude-monotonic", "-f", "-1h", CARTONPICK_ORDERS, "--exit-with-parent",
                       "--port", "0", "--store", cluster.url()});
  const auto send = [](std::uint16_t port, int quantity) {
    nlohmann::json picking = pickingJson();
    picking[0]["qty"] = quantity;
    return HttpClient(port).post(kPrefix + "sendpick", picking.dump(), "application/json").body;
  };
  ASSERT_EQ(send(right.readPort(), 7), "\"0\"");
  ASSERT_EQ(send(slow.readPort(), 8), "\"0\"");
  EXPECT_EQ(SqlStore(SqlAddress(cluster.url())).summaries("D1").at(0).picked, 8);
}

TEST(Executable, SendsAFileOfThePagesOnlyIfTheBrowserHasAnotherOne) {
  ServiceProcess service({"--port", "0"});
  const HttpClient client(service.readPort());
  const Reply whole = client.get("/assets/screen.css");
  EXPECT_EQ(whole.status, 200);
  EXPECT_NE(whole.body, "");
  const Reply kept = client.get("/assets/screen.css", {{"If-None-Match", whole.header("ETag")}});
  EXPECT_EQ(kept.status, 304);
  EXPECT_EQ(kept.body, "");
  EXPECT_EQ(kept.header("ETag"), whole.header("ETag"));
  EXPECT_EQ(kept.header("Content-Length"), "");
  EXPECT_EQ(client.get("/assets/screen.css", {{"If-None-Match", "\"other\""}}).status, 200);
}

TEST(Executable, AnswersThoughNothingReadsItsLog) {
  ServiceProcess service(
      "/bin/sh",
      {"-c", "{ \"$0\" --port 0 --log-requests --exit-with-parent 2>&1 1>&3 | true; } 3>&1",
       CARTONPICK_ORDERS});
  const std::uint16_t port = service.readPort();
  constexpr int kRequests = 100;
  for (int i = 0; i < kRequests; ++i) {
    ASSERT_NE(get(port, "getitems"), "no answer");
  }
}

TEST(Executable, DoesNotStartWithABadFile) {
  const TemporaryFolder folder;
  ServiceProcess missing({"--port", "0", "--deliveries", folder.path("missing.json")});
  EXPECT_EQ(missing.readOutput(), "");
  EXPECT_EQ(missing.wait(), 1);
  ServiceProcess bad({"--port", "0", "--deliveries", folder.write("bad.json", "[1]")});
  EXPECT_EQ(bad.wait(), 1);
  ServiceProcess noStore({"--port", "0", "--store", folder.path("")});
  EXPECT_EQ(noStore.wait(), 1);
}

TEST(Executable, DoesNotStartOnAPortThatIsTaken) {
  ServiceProcess first({"--port", "0"});
  ServiceProcess second({"--port", std::to_string(first.readPort())});
  EXPECT_EQ(second.wait(), 1);
}

TEST(Executable, RefusesAWrongCommandLine) {
  ServiceProcess service({"--port", "many"});
  EXPECT_EQ(service.readOutput(), "");
  EXPECT_EQ(service.wait(), 2);
}

TEST(Executable, PrintsItsVersion) {
  ServiceProcess service({"--version"});
  EXPECT_EQ(service.readOutput(), "cartonpick-orders " CARTONPICK_VERSION "\n");
  EXPECT_EQ(service.wait(), 0);
}

TEST(Executable, OutlivesItsStandardInput) {
  ServiceProcess service({"--port", "0"});
  const std::uint16_t port = service.readPort();
  service.closeInput();
  EXPECT_NE(get(port, "getitems"), "no answer");
}

TEST(Executable, EndsWithItsStandardInputWithExitWithParent) {
  ServiceProcess service({"--port", "0", "--exit-with-parent"});
  ASSERT_NE(service.readPort(), 0);
  service.closeInput();
  EXPECT_EQ(service.wait(), 0);
}

TEST(Executable, IgnoresItsStandardInput) {
  ServiceProcess service({"--port", "0", "--exit-with-parent"});
  const std::uint16_t port = service.readPort();
  service.writeInput("hello\n");
  EXPECT_NE(get(port, "getitems"), "no answer");
  service.closeInput();
  EXPECT_EQ(service.wait(), 0);
}

TEST(Executable, EndsWithItsParentThoughStandardInputStaysOpen) {
  // The shell is the parent. It hands on its standard input, whose other end this test keeps.
  ServiceProcess shell("/bin/sh", {"-c", "exec 3<&0; \"$0\" --port 0 --exit-with-parent <&3 & wait",
                                   CARTONPICK_ORDERS});
  ASSERT_NE(shell.readPort(), 0);
  shell.signal(SIGKILL);
  EXPECT_EQ(shell.wait(), -SIGKILL);
  EXPECT_EQ(shell.readOutput(), "");
}

}  // namespace cartonpick::orders
