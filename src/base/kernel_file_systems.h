// The file systems of the kernel's interface, by the type numbers that
// statfs gives: a file there is a setting or an object of the running
// system, never a file of data. Constants only, for the engine and its
// driver alike.
#pragma once

#include <array>

// The file systems that hold no data of their own: through them the kernel
// shows and takes its settings (proc, sysfs, cgroups, debugging, security
// modules, firmware variables), hands out its objects (message queues,
// pipes, sockets, namespaces, process handles, memory of devices and of
// virtual machines) or drives devices and services (USB gadgets, the NFS
// server, RPC pipes, FUSE connections, cache allocation). A file there that
// is opened, cut or made takes effect on the running system: writing a run
// into it is never right. The numbers are the kernel's own.
constexpr bool fn_Kernel_File_System(unsigned long i_Type) {
    constexpr std::array<unsigned long, 51> Kernel_Types = {
        0x9fa0,      // proc
        0x62656572,  // sysfs
        0x64626720,  // debugfs
        0x74726163,  // tracefs
        0x73636673,  // securityfs
        0x0027e0eb,  // cgroup
        0x63677270,  // cgroup2
        0xcafe4a11,  // bpf
        0x62656570,  // configfs
        0xde5e81e4,  // efivarfs
        0x6165676c,  // pstore
        0xf97cff8c,  // selinuxfs
        0x43415d53,  // smackfs
        0x5a3c69f0,  // apparmorfs
        0x42494e4d,  // binfmt_misc
        0x19800202,  // mqueue
        0x65735543,  // fusectl
        0x6e667364,  // nfsd
        0x07655821,  // resctrl
        0x67596969,  // rpc_pipefs
        0xabba1974,  // xenfs
        0x9fa1,      // openpromfs
        0x9fa2,      // usbdevfs
        0x6c6f6f70,  // binderfs
        0x958458f6,  // hugetlbfs
        0x0187,      // autofs
        0x1cd1,      // devpts
        0x0bad1dea,  // futexfs
        0x50495045,  // pipefs
        0x534f434b,  // sockfs
        0x09041934,  // anonymous inodes
        0x6e736673,  // nsfs
        0x50494446,  // pidfs
        0x62646576,  // bdev
        0x64646178,  // dax
        0x444d4142,  // dma-buf
        0x454d444d,  // devmem
        0x5345434d,  // secretmem
        0x474d454d,  // guest memory of virtual machines
        0x11307854,  // mtd inodes
        0xaee71ee7,  // gadgetfs
        0x0a647361,  // functionfs
        0x66726f67,  // ibmasmfs
        0x00687970,  // hypfs
        0x23c9b64e,  // spufs
        0x6f70726f,  // oprofilefs
        0x76a9f425,  // ocfs2 dlmfs
        0x58295829,  // zsmalloc
        0x13661366,  // kvm balloon
        0xa10a10a1,  // aio rings
        0x73727279,  // btrfs test inodes
    };
    for (const unsigned long i : Kernel_Types) {
        if (i == i_Type) return true;
    }
    return false;
}
