/* The least a header-and-padding pass over an image can cost: only the system
 * calls the job needs, with no header logic and no messages. tarvok is timed
 * against it.
 *
 * usage: io_floor IMAGE */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    static unsigned char header[192];

    if (argc != 2) {
        return 2;
    }
    int fd = open(argv[1], O_RDWR);
    if (fd < 0 || read(fd, header, sizeof header) != (ssize_t)sizeof header) {
        return 1;
    }
    if (pwrite(fd, header, sizeof header, 0) != (ssize_t)sizeof header) {
        return 1;
    }
    off_t size = lseek(fd, 0, SEEK_END);
    if (size < 0) {
        return 1;
    }
    if (size % 0x10000 != 0) {
        static unsigned char padding[0xFFFF];
        size_t count = (size_t)(0x10000 - size % 0x10000);
        memset(padding, 0xFF, count);
        if (write(fd, padding, count) != (ssize_t)count) {
            return 1;
        }
    }
    return close(fd) == 0 ? 0 : 1;
}
