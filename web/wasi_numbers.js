// WASI's numbers that the host speaks in: error numbers, file types, rights and
// flags, as wasi_snapshot_preview1 defines them (WebAssembly/WASI,
// legacy/preview1/witx/typenames.witx: $errno, $filetype, $rights, $oflags,
// $fdflags, $lookupflags), which wasi-libc's <wasi/api.h> spells __WASI_*.

// $errno: the system errors that a file system may report, by their names.
export const wasiErrno = {
    E2BIG: 1, EACCES: 2, EAGAIN: 6, EBADF: 8, EBUSY: 10, EDQUOT: 19, EEXIST: 20, EFAULT: 21, EFBIG: 22,
    EINTR: 27, EINVAL: 28, EIO: 29, EISDIR: 31, ELOOP: 32, EMFILE: 33, ENAMETOOLONG: 37,
    ENFILE: 41, ENODEV: 43, ENOENT: 44, ENOMEM: 48, ENOSPC: 51, ENOSYS: 52, ENOTDIR: 54,
    ENOTSUP: 58, ENXIO: 60, EOVERFLOW: 61, EPERM: 63, EPIPE: 64, ERANGE: 68, EROFS: 69, ESPIPE: 70,
    ETXTBSY: 74,
};
export const SUCCESS = 0;
export const { EINVAL, ENOTSUP, ESPIPE } = wasiErrno;

// $filetype: the types a file system names (wasi_files.js).
export const FILETYPE_BLOCK_DEVICE = 1;
export const FILETYPE_CHARACTER_DEVICE = 2;
export const FILETYPE_DIRECTORY = 3;
export const FILETYPE_REGULAR_FILE = 4;
export const FILETYPE_SOCKET_STREAM = 6;
export const FILETYPE_SYMBOLIC_LINK = 7;
// $preopentype: the one kind of pre-opened descriptor, a folder.
export const PREOPENTYPE_DIR = 0;

// $rights: the bits a descriptor's rights are made of; all 30 of them for a
// folder, which may do anything.
export const RIGHT_FD_READ = 1n << 1n;
export const RIGHT_FD_SEEK = 1n << 2n;
export const RIGHT_FD_TELL = 1n << 5n;
export const RIGHT_FD_WRITE = 1n << 6n;
export const ALL_RIGHTS = (1n << 30n) - 1n;

// $oflags, $fdflags and $lookupflags: every flag of each kind; a bit beyond
// them is no flag at all.
export const OFLAGS_CREAT = 1;
export const OFLAGS_DIRECTORY = 2;
export const OFLAGS_EXCL = 4;
export const OFLAGS_TRUNC = 8;
export const OFLAGS_ALL = OFLAGS_CREAT | OFLAGS_DIRECTORY | OFLAGS_EXCL | OFLAGS_TRUNC;
export const FDFLAGS_APPEND = 1;
export const FDFLAGS_DSYNC = 2;
export const FDFLAGS_NONBLOCK = 4;
export const FDFLAGS_RSYNC = 8;
export const FDFLAGS_SYNC = 16;
export const FDFLAGS_ALL = FDFLAGS_APPEND | FDFLAGS_DSYNC | FDFLAGS_NONBLOCK | FDFLAGS_RSYNC | FDFLAGS_SYNC;
export const LOOKUP_SYMLINK_FOLLOW = 1;

// $whence: where a seek's offset is from.
export const WHENCE_SET = 0;
export const WHENCE_CUR = 1;
export const WHENCE_END = 2;
