#include "KelvMaxFlowGraph.h"

// Boost Graph's edge iterator holds an optional that GCC takes for possibly
// uninitialised when the solver walks all edges; it is set before every use.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boykov_kolmogorov_max_flow.hpp>

namespace {

using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
using FlowGraph = boost::adjacency_list<
    boost::vecS, boost::vecS, boost::directedS, boost::no_property,
    boost::property<boost::edge_capacity_t, qint64,
                    boost::property<boost::edge_residual_capacity_t, qint64,
                                    boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;
using Vertex = Traits::vertex_descriptor;

// Adds the arc pair a -> b, b -> a, each the other's reverse.
void addArcPair(FlowGraph &graph, Vertex a, Vertex b, qint64 capacity, qint64 reverseCapacity)
{
    const auto forward = boost::add_edge(a, b, graph).first;
    const auto backward = boost::add_edge(b, a, graph).first;
    boost::put(boost::edge_capacity, graph, forward, capacity);
    boost::put(boost::edge_capacity, graph, backward, reverseCapacity);
    boost::put(boost::edge_reverse, graph, forward, backward);
    boost::put(boost::edge_reverse, graph, backward, forward);
}

} // namespace

KelvMaxFlowGraph::KelvMaxFlowGraph(int expectedNodes, int expectedEdges)
{
    m_terminal.reserve(size_t(qMax(0, expectedNodes)));
    m_edges.reserve(size_t(qMax(0, expectedEdges)));
}

int KelvMaxFlowGraph::addNodes(int count)
{
    const int first = nodeCount();
    if (count > 0) {
        m_terminal.resize(m_terminal.size() + size_t(count), 0);
        m_sinkSide.resize(m_terminal.size(), false);
    }
    return first;
}

bool KelvMaxFlowGraph::addEdge(int a, int b, qint64 capacity, qint64 reverseCapacity)
{
    const int count = nodeCount();
    if (a < 0 || b < 0 || a >= count || b >= count || a == b || capacity < 0 || reverseCapacity < 0)
        return false;
    m_edges.push_back({a, b, capacity, reverseCapacity});
    return true;
}

void KelvMaxFlowGraph::addTerminalWeights(int node, qint64 source, qint64 sink)
{
    if (node >= 0 && node < nodeCount())
        m_terminal[size_t(node)] += source - sink;
}

qint64 KelvMaxFlowGraph::maxflow()
{
    const int count = nodeCount();
    const Vertex source = Vertex(count);
    const Vertex sink = Vertex(count + 1);
    FlowGraph graph(size_t(count) + 2);
    for (const Edge &edge : m_edges)
        addArcPair(graph, Vertex(edge.from), Vertex(edge.to), edge.capacity, edge.reverseCapacity);
    for (int node = 0; node < count; ++node) {
        const qint64 terminal = m_terminal[size_t(node)];
        if (terminal > 0)
            addArcPair(graph, source, Vertex(node), terminal, 0);
        else if (terminal < 0)
            addArcPair(graph, Vertex(node), sink, -terminal, 0);
    }

    const size_t vertices = boost::num_vertices(graph);
    std::vector<boost::default_color_type> colors(vertices);
    std::vector<Traits::edge_descriptor> predecessors(vertices);
    std::vector<long> distances(vertices);
    const auto index = boost::get(boost::vertex_index, graph);
    const qint64 flow = boost::boykov_kolmogorov_max_flow(
        graph, boost::get(boost::edge_capacity, graph), boost::get(boost::edge_residual_capacity, graph),
        boost::get(boost::edge_reverse, graph), boost::make_iterator_property_map(predecessors.begin(), index),
        boost::make_iterator_property_map(colors.begin(), index),
        boost::make_iterator_property_map(distances.begin(), index), index, source, sink);

    // The sink's search tree is white, the source's black, free nodes gray.
    for (int node = 0; node < count; ++node)
        m_sinkSide[size_t(node)] = colors[size_t(node)] == boost::white_color;
    return flow;
}

bool KelvMaxFlowGraph::isSinkSide(int node) const
{
    return node >= 0 && node < nodeCount() && m_sinkSide[size_t(node)];
}

int KelvMaxFlowGraph::nodeCount() const
{
    return int(m_terminal.size());
}

qint64 KelvMaxFlowGraph::terminalCapacity(int node) const
{
    return node >= 0 && node < nodeCount() ? m_terminal[size_t(node)] : 0;
}

const std::vector<KelvMaxFlowGraph::Edge> &KelvMaxFlowGraph::edges() const
{
    return m_edges;
}
