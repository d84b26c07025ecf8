/*
 * Hands two folders to the packer and exits with 0 on success, 1 if packing fails and 2 on a wrong
 * call.
 */
#include "pack-bundles/Packer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "usage: pack-bundles SOURCE DESTINATION\n");
        return 2;
    }
    const Platform::Status status = Packer::PackBundles(argv[1], argv[2]);
    if (!status)
        fmt::print(stderr, "pack-bundles: {}\n", status.Reason());
    return status ? 0 : 1;
}
