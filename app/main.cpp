/*
 * Runs the program's entry and named handlers under the runtime.
 */
#include "app/handlers.h"
#include "runtime/application.h"

int main(int argc, char** argv) {
    return rt::runApplication(argc, argv, shutdown_timer::program());
}
